; "Run with Windows": the program's value in the machine-wide start-up list, with the name and data its
; settings dialog writes, so that the dialog reads it back as on: the program's path in quotes, then
; " runhide" for a start hidden in the tray.
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "Quillox"
!define HIDDEN_START_ARGUMENT "runhide"

!macro STARTUP_ENTRY_FUNCTIONS un
; Pushes what the list holds for the program in $INSTDIR: "shown", "hidden" or "none". A value of the
; same name that starts another copy of the program (one unpacked from the zip) counts as none: it is
; that copy's.
Function ${un}StartupEntryOfThisCopy
  Push $0
  ReadRegStr $0 HKLM "${RUN_KEY}" "${RUN_VALUE}"
  ${If} $0 == '"$INSTDIR\${PROGRAM_FILE}"'
    StrCpy $0 "shown"
  ${ElseIf} $0 == '"$INSTDIR\${PROGRAM_FILE}" ${HIDDEN_START_ARGUMENT}'
    StrCpy $0 "hidden"
  ${Else}
    StrCpy $0 "none"
  ${EndIf}
  Exch $0
FunctionEnd

; Takes the program in $INSTDIR out of the list; another copy's value stays.
Function ${un}RemoveStartupEntryOfThisCopy
  Push $0
  Call ${un}StartupEntryOfThisCopy
  Pop $0
  ${If} $0 != "none"
    DeleteRegValue HKLM "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}
  Pop $0
FunctionEnd
!macroend
!insertmacro STARTUP_ENTRY_FUNCTIONS ""
!insertmacro STARTUP_ENTRY_FUNCTIONS "un."

; Writes the value for the program in $INSTDIR, started shown or hidden in the tray.
!macro WRITE_STARTUP_ENTRY hidden
  ${If} ${hidden} == 1
    WriteRegStr HKLM "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\${PROGRAM_FILE}" ${HIDDEN_START_ARGUMENT}'
  ${Else}
    WriteRegStr HKLM "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\${PROGRAM_FILE}"'
  ${EndIf}
!macroend

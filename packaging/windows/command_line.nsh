; The choices of the components page, preset for this machine and from the command line, so that a
; silent install (/S) can make them too:
;   /DESKTOPSHORTCUT=yes|no      a shortcut on the desktop (default: yes, or what an earlier install left)
;   /STARTWITHWINDOWS=no|yes|hidden
;                                 the start-up list's value (default: what it holds for this folder)
; An unknown value stops the installer with exit code 2 before it changes anything.

; Sets the components from the machine's state: what an earlier install in $INSTDIR left.
Function PresetChoicesFromThisMachine
  Push $0
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIfNot} ${FileExists} "$DESKTOP\${SHORTCUT_FILE}"
    !insertmacro UnselectSection ${SectionDesktopId}
  ${EndIf}
  Call StartupEntryOfThisCopy
  Pop $0
  ${If} $0 == "shown"
    !insertmacro SelectSection ${SectionStartupId}
  ${ElseIf} $0 == "hidden"
    !insertmacro SelectSection ${SectionStartupId}
    !insertmacro SelectSection ${SectionHiddenId}
  ${EndIf}
  Pop $0
FunctionEnd

; Stops the installer for a value it does not know.
!macro REFUSE_OPTION option
  MessageBox MB_OK|MB_ICONSTOP "$(BadOption) ${option}" /SD IDOK
  SetErrorLevel 2
  Quit
!macroend

Function PresetChoicesFromCommandLine
  Push $0
  Push $1
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOPSHORTCUT=" $1
  ${IfNot} ${Errors}
    ${If} $1 == "yes"
      !insertmacro SelectSection ${SectionDesktopId}
    ${ElseIf} $1 == "no"
      !insertmacro UnselectSection ${SectionDesktopId}
    ${Else}
      !insertmacro REFUSE_OPTION "/DESKTOPSHORTCUT=$1"
    ${EndIf}
  ${EndIf}
  ClearErrors
  ${GetOptions} $0 "/STARTWITHWINDOWS=" $1
  ${IfNot} ${Errors}
    ${If} $1 == "no"
      !insertmacro UnselectSection ${SectionStartupId}
      !insertmacro UnselectSection ${SectionHiddenId}
    ${ElseIf} $1 == "yes"
      !insertmacro SelectSection ${SectionStartupId}
      !insertmacro UnselectSection ${SectionHiddenId}
    ${ElseIf} $1 == "hidden"
      !insertmacro SelectSection ${SectionStartupId}
      !insertmacro SelectSection ${SectionHiddenId}
    ${Else}
      !insertmacro REFUSE_OPTION "/STARTWITHWINDOWS=$1"
    ${EndIf}
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; "Start minimized to the tray" is a kind of "Run with Windows": choosing it chooses that too, and
; dropping "Run with Windows" drops it.
Function .onSelChange
  ${If} $0 == ${SectionHiddenId}
  ${AndIf} ${SectionIsSelected} ${SectionHiddenId}
    !insertmacro SelectSection ${SectionStartupId}
  ${ElseIf} $0 == ${SectionStartupId}
  ${AndIfNot} ${SectionIsSelected} ${SectionStartupId}
    !insertmacro UnselectSection ${SectionHiddenId}
  ${EndIf}
FunctionEnd

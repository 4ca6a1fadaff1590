; Ending a running Quillox before its files are replaced or removed. Only one Quillox runs at a time (a
; newly installed one would hand over to it), so whichever runs is asked to exit through its main
; window, as its tray menu's Exit does: the program handles this registered message for it. Then the
; process is waited for, with a bound.
!define MAIN_WINDOW_CLASS "QuilloxForm"
!define MAIN_WINDOW_CAPTION "Quillox"
!define EXIT_REQUEST_MESSAGE "QuilloxExitRequest"
; A command the program runs at that moment ends within its own bound first.
!define EXIT_WAIT_MS 30000
!define EXIT_POLL_MS 250
!define SYNCHRONIZE_ACCESS 0x00100000

!macro RUNNING_PROGRAM_FUNCTIONS un
; Pushes "ended" when no Quillox runs (any more), "running" when the one asked did not end in time.
Function ${un}AskQuilloxToExit
  Push $0
  Push $1
  Push $2
  Push $3
  FindWindow $0 "${MAIN_WINDOW_CLASS}" "${MAIN_WINDOW_CAPTION}"
  ${If} $0 = 0
    StrCpy $0 "ended"
    Goto done
  ${EndIf}
  DetailPrint "$(EndingRunningProgram)"
  System::Call 'user32::RegisterWindowMessageW(w "${EXIT_REQUEST_MESSAGE}") i .r1'
  System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r2) i'
  System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE_ACCESS}, i 0, i r2) p .r3'
  System::Call 'user32::PostMessageW(p r0, i r1, p 0, p 0) i'
  ${If} $3 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p r3, i ${EXIT_WAIT_MS}) i .r2'
    System::Call 'kernel32::CloseHandle(p r3)'
  ${Else}
    ; Without a handle on the process, its window going away is the sign.
    StrCpy $2 0
    ${DoWhile} $2 < ${EXIT_WAIT_MS}
      IsWindow $0 0 done_polling
      Sleep ${EXIT_POLL_MS}
      IntOp $2 $2 + ${EXIT_POLL_MS}
    ${Loop}
    done_polling:
  ${EndIf}
  FindWindow $0 "${MAIN_WINDOW_CLASS}" "${MAIN_WINDOW_CAPTION}"
  ${If} $0 = 0
    StrCpy $0 "ended"
  ${Else}
    StrCpy $0 "running"
  ${EndIf}
done:
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Ends a running Quillox; while it keeps running the user may try again, or the whole run stops (a
; silent run stops at once, with exit code 2).
Function ${un}EndRunningQuillox
  Push $0
  ${Do}
    Call ${un}AskQuilloxToExit
    Pop $0
    ${If} $0 == "ended"
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramStillRunning)" /SD IDCANCEL IDRETRY retry
    DetailPrint "$(ProgramStillRunning)"
    SetErrorLevel 2
    Quit
  retry:
  ${Loop}
  Pop $0
FunctionEnd
!macroend
!insertmacro RUNNING_PROGRAM_FUNCTIONS ""
!insertmacro RUNNING_PROGRAM_FUNCTIONS "un."

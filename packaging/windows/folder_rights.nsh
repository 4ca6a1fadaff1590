; Who may change the installed program. The program runs as administrator and, with "Run with Windows",
; at every user's log-on, so no one but the administrators and the system may replace its files,
; wherever it is installed; a folder chosen by hand (C:\Quillox) would otherwise inherit "users may
; modify". The program itself starts with Windows only from a folder protected like this.
;
; Both lists are protected (nothing is inherited from the folder above) and owned by the
; administrators; files and folders inside inherit them.
; The program's folder: the system and the administrators full control, users read and run.
!define PROGRAM_FOLDER_RIGHTS "O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"
; Data holds the settings and the scratch files of the console commands (one may hold the network
; key): the system and the administrators alone, as the program keeps it.
!define DATA_FOLDER_RIGHTS "O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)"

Var ProgramFolderProtected

; Gives the folder (top of the stack) the access list below it on the stack, in the system's text form.
; Leaves 1 on the stack when done, 0 when the system refused (a drive without access lists, for one).
Function GiveFolderRights
  Exch $R0  ; the folder
  Exch
  Exch $R1  ; the access list
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  Push $R6
  StrCpy $R6 0
  ; SDDL_REVISION_1 is 1.
  System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w R1, i 1, *p .R2, p 0) i .R3'
  ${If} $R3 <> 0
    System::Call 'advapi32::GetSecurityDescriptorDacl(p R2, *i .R3, *p .R4, *i .R5) i .R3'
    System::Call 'advapi32::GetSecurityDescriptorOwner(p R2, *p .R5, *i .R3) i .R3'
    ; SE_FILE_OBJECT is 1; owner (1), access list (4), protected (0x80000000).
    System::Call 'advapi32::SetNamedSecurityInfoW(w R0, i 1, i 0x80000005, p R5, p 0, p R4, p 0) i .R3'
    ${If} $R3 = 0
      StrCpy $R6 1
    ${EndIf}
    System::Call 'kernel32::LocalFree(p R2)'
  ${EndIf}
  StrCpy $R0 $R6
  Pop $R6
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Exch $R0
FunctionEnd

; Protects $INSTDIR and its Data folder, and records in ProgramFolderProtected whether both took.
!macro PROTECT_INSTALLED_FOLDERS
  StrCpy $ProgramFolderProtected 1
  Push "${PROGRAM_FOLDER_RIGHTS}"
  Push "$INSTDIR"
  Call GiveFolderRights
  Pop $0
  ${If} $0 <> 1
    StrCpy $ProgramFolderProtected 0
  ${EndIf}
  CreateDirectory "$INSTDIR\${DATA_FOLDER}"
  Push "${DATA_FOLDER_RIGHTS}"
  Push "$INSTDIR\${DATA_FOLDER}"
  Call GiveFolderRights
  Pop $0
  ${If} $0 <> 1
    StrCpy $ProgramFolderProtected 0
  ${EndIf}
  ${If} $ProgramFolderProtected <> 1
    DetailPrint "$(FolderRightsRefused)"
  ${EndIf}
!macroend

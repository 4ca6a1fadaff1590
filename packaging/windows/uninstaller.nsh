; The uninstaller: it ends a running Quillox, then removes the program's files, its shortcuts, its
; start-up value and its Apps & features entry. The user's settings file goes only when the user says
; so; a silent run (/S) keeps it.
Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Uninstall"
  Call un.EndRunningQuillox

  Delete "$INSTDIR\${PROGRAM_FILE}"
  Delete "$INSTDIR\connect.dll"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\${DATA_FOLDER}\L.avi"
  Delete "$INSTDIR\${DATA_FOLDER}\R.avi"
  ; The program's command output files.
  !macro DELETE_DATA_FILE name
    Delete "$INSTDIR\${DATA_FOLDER}\${name}"
  !macroend
  !insertmacro DELETE_DATA_FILE QLX
  !insertmacro DELETE_DATA_FILE QLX2
  !insertmacro DELETE_DATA_FILE QLX3
  !insertmacro DELETE_DATA_FILE QLX4
  ${If} ${FileExists} "$INSTDIR\${DATA_FOLDER}\${SETTINGS_FILE}"
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(DeleteSettingsQuestion)" /SD IDNO IDNO keep_settings
    ; The program keeps the file read-only between its writes.
    SetFileAttributes "$INSTDIR\${DATA_FOLDER}\${SETTINGS_FILE}" NORMAL
    Delete "$INSTDIR\${DATA_FOLDER}\${SETTINGS_FILE}"
  keep_settings:
  ${EndIf}
  RMDir "$INSTDIR\${DATA_FOLDER}"

  Delete "$SMPROGRAMS\${SHORTCUT_FILE}"
  Delete "$DESKTOP\${SHORTCUT_FILE}"
  Call un.RemoveStartupEntryOfThisCopy
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  Delete "$INSTDIR\${UNINSTALLER_FILE}"
  ; Only an empty folder goes: nothing the user put there is removed.
  RMDir "$INSTDIR"
SectionEnd

; The Windows installer of Quillox: a per-machine install into Program Files\Quillox that asks for
; administrator rights. The build (packaging/CMakeLists.txt) gives it:
;   QLX_VERSION   the version the project declares
;   QLX_STAGE     the folder with the files to ship
;   QLX_ICON      the program's icon
;   QLX_OUTFILE   the installer to write
Unicode true
Target amd64-unicode
ManifestSupportedOS all
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

!include "product.nsh"

; The version comes from the program's own version resource; it must be the one the project declares.
!getdllversion "${QLX_STAGE}/${PROGRAM_FILE}" PROGRAM_VERSION_
!if "${PROGRAM_VERSION_1}.${PROGRAM_VERSION_2}" != "${QLX_VERSION}"
  !error "Quillox.exe says it is ${PROGRAM_VERSION_1}.${PROGRAM_VERSION_2}, the project declares ${QLX_VERSION}"
!endif

Name "${PRODUCT_NAME}"
OutFile "${QLX_OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT_NAME}"
; An upgrade goes where the earlier version is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT_NAME} ${QLX_VERSION}"
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${QLX_ICON}"
!define MUI_UNICON "${QLX_ICON}"
!define MUI_ABORTWARNING
; The description under the list leaves the list room for the longer Russian names.
!define MUI_COMPONENTSPAGE_SMALLDESC
; "Run Quillox" on the last page: the installer runs as administrator and whatever it starts would too;
; the desktop shell (Explorer, already running as the logged-on user) starts the program instead, with
; that user's rights, and the program asks for elevation itself.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunThroughDesktopShell

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderChoiceOnUpgrade
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!include "texts.nsh"

VIProductVersion "${PROGRAM_VERSION_1}.${PROGRAM_VERSION_2}.${PROGRAM_VERSION_3}.${PROGRAM_VERSION_4}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${QLX_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT_NAME} ${QLX_VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${QLX_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The Quillox developers (MIT licence)"

!include "startup_entry.nsh"
!include "folder_rights.nsh"
!include "running_program.nsh"

Section "$(SectionProgram)" SectionProgramId
  SectionIn RO
  Call EndRunningQuillox
  SetOutPath "$INSTDIR"
  ; Before any file is written, so that every file inherits the list.
  !insertmacro PROTECT_INSTALLED_FOLDERS
  File "${QLX_STAGE}/${PROGRAM_FILE}"
  File "${QLX_STAGE}/connect.dll"
  File "${QLX_STAGE}/README.txt"
  File "${QLX_STAGE}/LICENSE.txt"
  SetOutPath "$INSTDIR\${DATA_FOLDER}"
  File "${QLX_STAGE}/${DATA_FOLDER}/L.avi"
  File "${QLX_STAGE}/${DATA_FOLDER}/R.avi"
  WriteUninstaller "$INSTDIR\${UNINSTALLER_FILE}"

  ; Shortcuts start the program in its folder.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${SHORTCUT_FILE}" "$INSTDIR\${PROGRAM_FILE}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${QLX_VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM_FILE},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER_FILE}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER_FILE}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The choices below only mark what the last section does.
Section "$(SectionDesktop)" SectionDesktopId
SectionEnd
Section /o "$(SectionStartup)" SectionStartupId
SectionEnd
Section /o "$(SectionHidden)" SectionHiddenId
SectionEnd

; An upgrade follows the choices too: what is not chosen any more goes.
Section "-ApplyChoices"
  SetOutPath "$INSTDIR"
  ${If} ${SectionIsSelected} ${SectionDesktopId}
    CreateShortCut "$DESKTOP\${SHORTCUT_FILE}" "$INSTDIR\${PROGRAM_FILE}"
  ${Else}
    Delete "$DESKTOP\${SHORTCUT_FILE}"
  ${EndIf}
  ; A folder others may still change is never started at every log-on.
  ${If} ${SectionIsSelected} ${SectionStartupId}
  ${AndIf} $ProgramFolderProtected <> 1
    DetailPrint "$(StartupEntrySkipped)"
    Call RemoveStartupEntryOfThisCopy
  ${ElseIf} ${SectionIsSelected} ${SectionStartupId}
    ${If} ${SectionIsSelected} ${SectionHiddenId}
      !insertmacro WRITE_STARTUP_ENTRY 1
    ${Else}
      !insertmacro WRITE_STARTUP_ENTRY 0
    ${EndIf}
  ${Else}
    Call RemoveStartupEntryOfThisCopy
  ${EndIf}

  ; Apps & features shows the size of everything in the folder, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgramId} "$(SectionProgramInfo)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktopId} "$(SectionDesktopInfo)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionStartupId} "$(SectionStartupInfo)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionHiddenId} "$(SectionHiddenInfo)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

!include "command_line.nsh"

; Everything goes to the machine: the 64-bit registry, Program Files, the shortcuts of all users.
Function .onInit
  SetRegView 64
  SetShellVarContext all
  Call PresetChoicesFromThisMachine
  Call PresetChoicesFromCommandLine
FunctionEnd

Function SkipFolderChoiceOnUpgrade
  Push $0
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
    Pop $0
    Abort
  ${EndIf}
  Pop $0
FunctionEnd

!include "uninstaller.nsh"

Function RunThroughDesktopShell
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\${PROGRAM_FILE}"'
FunctionEnd

; What the installer and the uninstaller both name: the product, its folder and registry places, and
; the files it ships (the build stages them in QLX_STAGE).
!define PRODUCT_NAME "Quillox"
!define PUBLISHER "Quillox"
!define PROGRAM_FILE "Quillox.exe"
!define UNINSTALLER_FILE "Uninstall.exe"
!define SHORTCUT_FILE "Quillox.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillox"

; The program keeps its settings and the output of the commands it runs in Data beside it. Settings.ini
; is the user's: an upgrade never writes it, and the uninstaller asks before deleting it.
!define DATA_FOLDER "Data"
!define SETTINGS_FILE "Settings.ini"

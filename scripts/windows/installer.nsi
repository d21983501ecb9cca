; The Sylva installer: installs for the current user (no administrator rights needed), with a
; Start-menu entry and an uninstaller. Made by scripts/build-windows.sh with
; makensis -DVERSION=... -DSOURCE=<staged folder> -DOUTFILE=<setup.exe>.
; Sylva is a 64-bit program: so is its installer.
Target amd64-unicode
SetCompressor /SOLID lzma

Name "Sylva ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Sylva"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sylva"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Sylva"
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Sylva"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; Sylva.ini lives in the working folder: the shortcut starts Sylva in the user's documents,
  ; which the user may write, not in the program's folder.
  CreateDirectory "$SMPROGRAMS\Sylva"
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\Sylva\Sylva.lnk" "$INSTDIR\sylva.exe"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Sylva\Uninstall Sylva.lnk" "$INSTDIR\Uninstall.exe"
SectionEnd

; The editor's own settings (HKCU\Software\Sylva, the Sylva.ini files) are the user's and stay.
Section "Uninstall"
  Delete "$SMPROGRAMS\Sylva\Sylva.lnk"
  Delete "$SMPROGRAMS\Sylva\Uninstall Sylva.lnk"
  RMDir "$SMPROGRAMS\Sylva"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

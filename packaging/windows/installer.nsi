; Installer of Tarsilo – příklady for 64-bit Windows.
;
; It installs for the current user only and never asks for administrator
; rights: the program goes to %LOCALAPPDATA%\Programs\Tarsilo, the shortcut
; to the user's own Start menu and the uninstall entry to HKCU, so that an
; account without administrator rights can install it; the program needs
; nothing outside the user's profile.
;
; Build (every -D is required; with -NOCD relative paths start from the
; current folder, without it from this script's folder):
;
;   makensis -NOCD -INPUTCHARSET UTF8 -DVERSION=1.0 -DEXE=build-windows/tarsilo.exe \
;       -DLICENSE_FILE=LICENSE -DNOTICES_FILE=THIRD-PARTY-NOTICES.md \
;       -DICON=tarsilo.ico -DOUTFILE=tarsilo-1.0-setup.exe \
;       packaging/windows/installer.nsi
;
; Silent install: tarsilo-1.0-setup.exe /S
; Silent uninstall: "%LOCALAPPDATA%\Programs\Tarsilo\Uninstall.exe" /S
; (the uninstaller copies itself to %TEMP% and returns at once; whoever has
; to wait for it waits for that copy, or passes _?=<folder> as the last
; argument to keep it in place, which leaves Uninstall.exe itself behind).

!macro REQUIRE_DEFINE NAME
  !ifndef ${NAME}
    !error "${NAME} is not set: pass -D${NAME}=... to makensis (see the top of installer.nsi)"
  !endif
!macroend
!insertmacro REQUIRE_DEFINE VERSION
!insertmacro REQUIRE_DEFINE EXE
!insertmacro REQUIRE_DEFINE LICENSE_FILE
!insertmacro REQUIRE_DEFINE NOTICES_FILE
!insertmacro REQUIRE_DEFINE OUTFILE
!insertmacro REQUIRE_DEFINE ICON

!macro REQUIRE_FILE NAME
  !if ! /FileExists "${${NAME}}"
    !error "${NAME}=${${NAME}}: no such file (relative paths need makensis -NOCD to start from the current folder)"
  !endif
!macroend
!insertmacro REQUIRE_FILE EXE
!insertmacro REQUIRE_FILE LICENSE_FILE
!insertmacro REQUIRE_FILE NOTICES_FILE
!insertmacro REQUIRE_FILE ICON

; The product name below is written in UTF-8. Read in another code page it
; would still build, with a garbled name in the window titles, the shortcut
; and the list of installed programs; stop instead.
!if "ř" != "${U+0159}"
  !error "installer.nsi is UTF-8: run makensis with -INPUTCHARSET UTF8"
!endif

!define PRODUCT "Tarsilo – příklady"
!define APP_ID "cz.tarsilo.priklady"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

; The program is a 64-bit build, so the installer is one too; it runs
; wherever the program does.
Target amd64-unicode
Unicode true
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tarsilo"
; A repeated installation goes where the first one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarsilo.exe"

!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Czech"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Tarsilo"
  SetOutPath "$INSTDIR"
  File "/oname=tarsilo.exe" "${EXE}"
  File "/oname=LICENSE.txt" "${LICENSE_FILE}"
  File "/oname=THIRD-PARTY-NOTICES.txt" "${NOTICES_FILE}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The shortcut starts in the installation folder and shows the
  ; program's own icon.
  CreateShortcut "${SHORTCUT}" "$INSTDIR\tarsilo.exe" "" "$INSTDIR\tarsilo.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tarsilo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\tarsilo.exe$\",0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /S"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as Windows shows it in the list of installed programs.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\tarsilo.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only if empty: whatever the user put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Installer of Tarsilo – příklady for 64-bit Windows.
;
; It installs for the current user only and never asks for administrator
; rights: the program goes to %LOCALAPPDATA%\Programs\Tarsilo, the shortcut
; to the user's own Start menu and the uninstall entry to HKCU, so that an
; account without administrator rights can install it; the program needs
; nothing outside the user's profile.
;
; Build (every -D is required; with -NOCD relative paths start from the
; current folder, without it from this script's folder). scripts/windows.sh
; passes the name, id, vendor and version from the build's product.env:
;
;   makensis -NOCD -INPUTCHARSET UTF8 -DPRODUCT="Tarsilo – příklady" \
;       -DAPP_ID=cz.tarsilo.priklady -DVENDOR=Tarsilo -DVERSION=1.0 -DFILE_VERSION=1.0.0.0 \
;       -DEXE=build-windows/tarsilo.exe -DLICENSE_FILE=LICENSE \
;       -DNOTICES_FILE=THIRD-PARTY-NOTICES.md -DICON=tarsilo.ico \
;       -DOUTFILE=tarsilo-1.0-setup.exe packaging/windows/installer.nsi
;
; Silent install: tarsilo-1.0-setup.exe /S [/D=folder]
; Silent uninstall: "%LOCALAPPDATA%\Programs\Tarsilo\Uninstall.exe" /S
; (the uninstaller copies itself to %TEMP% and returns at once; whoever has
; to wait for it waits for that copy, or passes _?=<folder> as the last
; argument to keep it in place, which leaves Uninstall.exe itself behind).
; While the program runs, neither replaces nor removes anything: the
; interactive one says so and offers to try again, the silent one ends with
; exit code 2. An installation into another folder than the previous one
; removes the previous one. A folder under Program Files is refused (exit
; code 3 when silent): an installation for the current user cannot write
; there.

!macro REQUIRE_DEFINE NAME
  !ifndef ${NAME}
    !error "${NAME} is not set: pass -D${NAME}=... to makensis (see the top of installer.nsi)"
  !endif
!macroend
!insertmacro REQUIRE_DEFINE PRODUCT
!insertmacro REQUIRE_DEFINE APP_ID
!insertmacro REQUIRE_DEFINE VENDOR
!insertmacro REQUIRE_DEFINE VERSION
!insertmacro REQUIRE_DEFINE FILE_VERSION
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

; The texts below are written in UTF-8. Read in another code page they would
; still build, garbled in every window of the installer; stop instead.
!if "ř" != "${U+0159}"
  !error "installer.nsi is UTF-8: run makensis with -INPUTCHARSET UTF8"
!endif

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
InstallDir "$LOCALAPPDATA\Programs\${VENDOR}"
; A repeated installation goes where the first one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarsilo.exe"

; The GPL asks nothing of whoever only uses the program: it is shown for
; information, with no "I agree".
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "Za jakých podmínek smíte program ${PRODUCT} používat, šířit a upravovat."
!define MUI_LICENSEPAGE_TEXT_TOP "Program je svobodný software šířený pod licencí GNU GPL verze 3 nebo pozdější."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Licence vám dává práva program používat, šířit a upravovat; k jeho používání ji nemusíte přijímat."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckFolderOnLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Czech"

; The setup program's own version information, as Explorer shows it.
VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_CZECH} "CompanyName" "${VENDOR}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileDescription" "Instalace programu ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_CZECH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} "LegalCopyright" "GPL-3.0-or-later"

; Says that the program runs and offers to try again; when silent, or when
; the student cancels, ends with exit code 2.
!macro RETRY_OR_QUIT
  ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Program ${PRODUCT} je spuštěný. Zavřete ho a zvolte Opakovat." /SD IDCANCEL IDRETRY`
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend

; The program holds a mutex named by its id while it runs. Waits until the
; student has closed it, or ends the installer or uninstaller untouched.
!macro WAIT_UNTIL_CLOSED
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${APP_ID}") p .r0'
    ${If} $0 == 0
      ${ExitDo}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    !insertmacro RETRY_OR_QUIT
  ${Loop}
!macroend

; Deletes the program file of the installation in FOLDER, if it has one.
; A program started after the check above, which holds no mutex yet, still
; holds its file, and Windows refuses to delete a running program: then
; nothing else has been touched, and the installer or uninstaller waits or
; ends as above. Once the file is gone, nothing can start from the folder
; until the new file is written.
!macro RELEASE_PROGRAM_FILE FOLDER
  ${Do}
    Delete "${FOLDER}\tarsilo.exe"
    ${IfNot} ${FileExists} "${FOLDER}\tarsilo.exe"
      ${ExitDo}
    ${EndIf}
    !insertmacro RETRY_OR_QUIT
  ${Loop}
!macroend

; Every file of an installation but its program, and the folder if that
; leaves it empty: whatever the user put there stays.
!macro REMOVE_INSTALLED_FILES FOLDER
  Delete "${FOLDER}\LICENSE.txt"
  Delete "${FOLDER}\THIRD-PARTY-NOTICES.txt"
  Delete "${FOLDER}\Uninstall.exe"
  RMDir "${FOLDER}"
!macroend

; $0 is 1 when $INSTDIR lies in the folder $1.
Function IsInFolder
  StrLen $2 $1
  StrCpy $3 $INSTDIR $2
  StrCpy $4 $INSTDIR 1 $2
  StrCpy $0 0
  ${If} $3 == $1
  ${AndIf} $4 == ""
    StrCpy $0 1
  ${ElseIf} $3 == $1
  ${AndIf} $4 == "\"
    StrCpy $0 1
  ${EndIf}
FunctionEnd

; $0 is 1 when $INSTDIR lies under Program Files, where a user's own
; installation cannot write.
Function IsUnderProgramFiles
  StrCpy $1 $PROGRAMFILES64
  Call IsInFolder
  ${If} $0 == 0
    StrCpy $1 $PROGRAMFILES32
    Call IsInFolder
  ${EndIf}
FunctionEnd

Function CheckFolderOnLeave
  Call IsUnderProgramFiles
  ${If} $0 == 1
    MessageBox MB_OK|MB_ICONEXCLAMATION "Do složky Program Files může instalovat jen správce počítače. Zvolte prosím jinou složku, například tu nabídnutou."
    Abort
  ${EndIf}
FunctionEnd

; Where the installation that is registered now lies, if there is one.
Var PreviousFolder

Function .onInit
  SetShellVarContext current
  !insertmacro WAIT_UNTIL_CLOSED
  ReadRegStr $PreviousFolder HKCU "${UNINSTALL_KEY}" "InstallLocation"
FunctionEnd

Function un.onInit
  SetShellVarContext current
  !insertmacro WAIT_UNTIL_CLOSED
FunctionEnd

Section "Tarsilo"
  ; A silent installation chose its folder on the command line.
  Call IsUnderProgramFiles
  ${If} $0 == 1
    SetErrorLevel 3
    Quit
  ${EndIf}

  ; The chosen folder first: if it is not the previous installation's, a
  ; program that stops the installation there leaves the registered
  ; installation whole.
  !insertmacro RELEASE_PROGRAM_FILE "$INSTDIR"
  ${If} $PreviousFolder != ""
  ${AndIf} $PreviousFolder != $INSTDIR
    !insertmacro RELEASE_PROGRAM_FILE "$PreviousFolder"
    !insertmacro REMOVE_INSTALLED_FILES "$PreviousFolder"
  ${EndIf}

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
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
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
  ; A program started after the check holds its file: then nothing else is
  ; removed, and the installation stays whole and listed.
  !insertmacro RELEASE_PROGRAM_FILE "$INSTDIR"
  Delete "${SHORTCUT}"
  !insertmacro REMOVE_INSTALLED_FILES "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; The Windows installer of the nine programs. scripts/package-windows makes
; it with makensis, which gets from the command line:
;   VERSION    the project's version (1.0.0)
;   COPYRIGHT  the copyright line of LICENSE
;   STAGE      a folder with the nine programs and the texts to install
;   EDITIONS   editions.nsh, one line '${EDITIONS_ROW} <key> "<caption>"' per
;              edition, made from the build's editions table
;   FACES_LICENCE  the name of the licence of the faces the programs carry
;   ICON       the .ico of the installer, the uninstaller and the uninstall
;              entry: the first edition's, taken out of its program
;   OUTFILE    the installer to write
; It installs for the current user alone, with no administrator rights:
; the programs go to %LOCALAPPDATA%\Programs\Nazwij, the shortcuts to the
; user's Start menu, the uninstall entry to HKCU; nothing goes to HKLM. The
; uninstaller takes away all of it, and no more. This file and editions.nsh
; are UTF-8 with a byte order mark, so that makensis reads the Polish
; captions as written, whatever the build machine's locale.
Unicode true
; The programs are 64-bit, so the installer is too; a 64-bit Wine without its
; 32-bit half then runs it as well.
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Nazwij"
!define PUBLISHER "Nazwij developers"
!define UNINSTALLS_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALLS_KEY}\${PRODUCT}"
!define START_MENU "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; A reinstall goes where the programs are.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
; Two licences, each page headed by whose it is: the programs' and the
; typeface's.
!define MUI_PAGE_HEADER_TEXT "$(ProgramsLicenceTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(ProgramsLicenceSubtitle)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_PAGE_HEADER_TEXT "$(FacesLicenceTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(FacesLicenceSubtitle)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\FONTS-LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one shown where Windows speaks neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"

LangString ProgramsLicenceTitle ${LANG_ENGLISH} "Licence of ${PRODUCT}"
LangString ProgramsLicenceSubtitle ${LANG_ENGLISH} "The programs' own licence, the MIT licence."
LangString FacesLicenceTitle ${LANG_ENGLISH} "Licence of the typeface Liberation Sans"
LangString FacesLicenceSubtitle ${LANG_ENGLISH} "The programs carry Liberation Sans, under the ${FACES_LICENCE}."
LangString ProgramsLicenceTitle ${LANG_POLISH} "Licencja programów ${PRODUCT}"
LangString ProgramsLicenceSubtitle ${LANG_POLISH} "Własna licencja programów: licencja MIT."
LangString FacesLicenceTitle ${LANG_POLISH} "Licencja kroju pisma Liberation Sans"
LangString FacesLicenceSubtitle ${LANG_POLISH} "Programy zawierają krój Liberation Sans na licencji ${FACES_LICENCE}."

; The texts every copy carries, beside the programs.
!macro TEXTS do
    ${do} "README.txt"
    ${do} "LICENSE.txt"
    ${do} "FONTS-LICENSE.txt"
!macroend

!macro INSTALL_TEXT name
    File "${STAGE}\${name}"
!macroend
!macro INSTALL_PROGRAM key caption
    File "${STAGE}\${key}.exe"
    CreateShortcut "${START_MENU}\${caption}.lnk" "$INSTDIR\${key}.exe"
!macroend
!macro REMOVE_TEXT name
    Delete "$INSTDIR\${name}"
!macroend
!macro REMOVE_PROGRAM key caption
    Delete "$INSTDIR\${key}.exe"
    Delete "${START_MENU}\${caption}.lnk"
!macroend

; What the install makes besides its own files, for the uninstaller to take
; away when it is empty again: the key of the list of installed programs
; (a user's first per-user program makes it), noted as the value
; MadeUninstallKey, and the folders above the install folder, noted as
; MadeFolder, the highest of them. A reinstall finds both made and keeps
; what the first install noted.
Var MadeUninstallKey
Var MadeFolder

Section "Nazwij"
    SetShellVarContext current
    ClearErrors
    EnumRegKey $0 HKCU "${UNINSTALLS_KEY}" 0
    ${If} ${Errors}
        StrCpy $MadeUninstallKey 1
    ${EndIf}
    StrCpy $0 "$INSTDIR"
    ${Do}
        ${GetParent} "$0" $0
        ${If} "$0" == ""
        ${OrIf} ${FileExists} "$0\*.*"
            ${Break}
        ${EndIf}
        StrCpy $MadeFolder "$0"
    ${Loop}

    SetOutPath "$INSTDIR"
    CreateDirectory "${START_MENU}"
    !define EDITIONS_ROW "!insertmacro INSTALL_PROGRAM"
    !include "${EDITIONS}"
    !undef EDITIONS_ROW
    !insertmacro TEXTS "!insertmacro INSTALL_TEXT"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\uninstall.exe,0"
    ; _?= runs the uninstaller where it is, rather than from a copy of
    ; itself in the temporary folder; see un.onUninstSuccess. Started by
    ; hand, without it, the uninstaller's NSIS start makes that copy and
    ; asks for its deletion at the next restart, through HKLM where the
    ; user may write there, before any of this script runs; the copy then
    ; goes at the end all the same.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
    ${If} $MadeUninstallKey == 1
        WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeUninstallKey" 1
    ${EndIf}
    ${If} $MadeFolder != ""
        WriteRegStr HKCU "${UNINSTALL_KEY}" "MadeFolder" "$MadeFolder"
    ${EndIf}
SectionEnd

; Removes what the installer wrote, by name, and the folders and the key
; only when they are empty: a file the learner put into the folder stays,
; with its folder.
Section "Uninstall"
    SetShellVarContext current
    ReadRegDWORD $MadeUninstallKey HKCU "${UNINSTALL_KEY}" "MadeUninstallKey"
    ReadRegStr $MadeFolder HKCU "${UNINSTALL_KEY}" "MadeFolder"
    !define EDITIONS_ROW "!insertmacro REMOVE_PROGRAM"
    !include "${EDITIONS}"
    !undef EDITIONS_ROW
    !insertmacro TEXTS "!insertmacro REMOVE_TEXT"
    RMDir "${START_MENU}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${If} $MadeUninstallKey == 1
        DeleteRegKey /ifempty HKCU "${UNINSTALLS_KEY}"
    ${EndIf}
SectionEnd

; The uninstaller's own file cannot be deleted while it runs, nor the
; folders that hold it. NSIS's way, a deletion at the next start of
; Windows, goes through HKLM (PendingFileRenameOperations), which a user
; without administrator rights cannot write, and waits for a restart.
; Instead, a command interpreter that outlives the uninstaller deletes
; the file as soon as Windows lets it, trying once a second for a minute
; at most, and then the folders, each only if it is empty. cmd.exe and
; ping.exe (for the second's wait) are on every Windows, and Wine has
; both; nothing of the uninstaller's own is left to run.
Function un.onUninstSuccess
    StrCpy $0 'del /f /q "$INSTDIR\uninstall.exe" 2>nul'
    ; Started by hand, without _?=, the uninstaller runs from a copy of
    ; itself in the temporary folder, which goes too; the one in the
    ; install folder has ended by then, or ends while the copy runs.
    ${If} "$EXEDIR" != "$INSTDIR"
        StrCpy $0 '$0 & del /f /q "$EXEPATH" 2>nul & rmdir "$EXEDIR" 2>nul'
    ${EndIf}
    StrCpy $0 '$0 & rmdir "$INSTDIR" 2>nul'
    ; The folders that the install made above the install folder, upwards,
    ; if the one noted lies above it.
    StrLen $1 "$MadeFolder\"
    StrCpy $2 "$INSTDIR" $1
    ${If} $MadeFolder != ""
    ${AndIf} "$2" == "$MadeFolder\"
        StrCpy $1 "$INSTDIR"
        ${Do}
            ${GetParent} "$1" $1
            StrCpy $0 '$0 & rmdir "$1" 2>nul'
        ${LoopUntil} "$1" == "$MadeFolder"
    ${EndIf}
    ; Parentheses around the loop's body keep every command in it, in
    ; Wine's cmd as in Windows'. Its working folder is the temporary one,
    ; not one it is to remove.
    SetOutPath "$TEMP"
    ExecShell "" "$SYSDIR\cmd.exe" '/d /q /c for /l %i in (1,1,60) do ($0 & if exist "$EXEPATH" ping -n 2 127.0.0.1 >nul)' SW_HIDE
FunctionEnd

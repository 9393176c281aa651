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
; user's Start menu, the uninstall entry to HKCU. This file and editions.nsh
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
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define START_MENU "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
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

Section "Nazwij"
    SetShellVarContext current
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
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes what the installer wrote, by name, and the folders only when they
; are empty: a file the learner put into the folder stays, with its folder.
Section "Uninstall"
    SetShellVarContext current
    !define EDITIONS_ROW "!insertmacro REMOVE_PROGRAM"
    !include "${EDITIONS}"
    !undef EDITIONS_ROW
    !insertmacro TEXTS "!insertmacro REMOVE_TEXT"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; Made by the installer when this user had no per-user programs yet.
    RMDir "$LOCALAPPDATA\Programs"
    RMDir "${START_MENU}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; The uninstaller runs from a copy of itself in a folder of the user's
    ; temporary folder, and asks Windows to delete that folder and then the
    ; copy at the next start: the folder is not empty yet when its turn
    ; comes, and would stay. Asking once more, for the copy and then its
    ; folder, leaves nothing.
    ${If} "$EXEDIR" != "$INSTDIR"
        Delete /REBOOTOK "$EXEPATH"
        RMDir /REBOOTOK "$EXEDIR"
    ${EndIf}
SectionEnd

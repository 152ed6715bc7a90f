; The Windows installer (NSIS, 64-bit). Built by the build's target
; "installer" (packaging/windows/CMakeLists.txt), which defines:
;   VERSION  the program's version (the CMake project's)
;   STAGE    the folder with orvanta.exe and every DLL and plug-in it loads
;   FILES    an include file of the staged files, as File commands
;   REMOVE   an include file that deletes the same files
;   OUTFILE  the installer to write
;
; It installs the program into Program Files, makes %ProgramData%\Orvanta
; (the settings file and both lists) writable by every local user, and puts
; "Tablica dyżurów" in the Start menu and on the desktop, started in that
; folder. The uninstaller removes the program and leaves the folder and its
; files. "/S" installs silently with the default choices.

Unicode true
Target amd64-unicode
; The name ends in "setup.exe", which makes Windows guess an installer and
; apply compatibility shims. The installer asks for administrator rights in
; its manifest anyway, so the guess changes nothing.
!pragma warning disable 9000
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

!define PRODUCT "Tablica dyżurów"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Orvanta"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Orvanta ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "Orvanta"
VIAddVersionKey /LANG=1045 "FileDescription" "${PRODUCT} — instalator"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "Orvanta"

!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

; Everything is for all users of the computer: $APPDATA is then
; %ProgramData%, $SMPROGRAMS and $DESKTOP the common ones.
Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Program wymaga 64-bitowego systemu Windows." /SD IDOK
        Abort
    ${EndIf}
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

; The shortcut starts the program in its data folder, where it looks for the
; lists; the working folder of a shortcut is $OUTPATH when it is made.
Function StartProgram
    SetOutPath "$APPDATA\Orvanta"
    Exec '"$INSTDIR\orvanta.exe"'
FunctionEnd

Section "Program" SectionProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The data folder: users may create files in %ProgramData% but not change
    ; each other's, and the settings file and the lists are shared by
    ; everyone who uses the program. BUILTIN\Users (by its SID, whatever the
    ; system's language) may change everything in it, files already there
    ; included.
    CreateDirectory "$APPDATA\Orvanta"
    nsExec::ExecToLog '"$SYSDIR\icacls.exe" "$APPDATA\Orvanta" /grant *S-1-5-32-545:(OI)(CI)M /T /Q'
    Pop $0
    DetailPrint "icacls: $0"

    SetOutPath "$APPDATA\Orvanta"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\orvanta.exe" "" "$INSTDIR\orvanta.exe" 0
    CreateShortCut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\orvanta.exe" "" "$INSTDIR\orvanta.exe" 0
    SetOutPath "$INSTDIR"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Orvanta"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvanta.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Started at log-on the program sends the day's duty by itself. The Run value
; is a command line with no working folder of its own, so it starts the
; program through "start /d" in the data folder, as the shortcuts do.
Section "Uruchamiaj przy logowaniu" SectionRunAtLogOn
    WriteRegStr HKCU "${RUN_KEY}" "Orvanta" \
        '"$SYSDIR\cmd.exe" /c start "" /d "$APPDATA\Orvanta" "$INSTDIR\orvanta.exe"'
SectionEnd

Section "Uninstall"
    !include "${REMOVE}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"
    DeleteRegValue HKCU "${RUN_KEY}" "Orvanta"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; %ProgramData%\Orvanta keeps the settings file and the lists.
SectionEnd

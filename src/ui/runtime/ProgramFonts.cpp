#include "ui/runtime/ProgramFonts.h"

#include <QtGlobal>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <string>

namespace ui {
namespace {

const char kConfig[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
@DIRS@  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>

  <selectfont><rejectfont><pattern><patelt name="outline"><bool>false</bool></patelt></pattern></rejectfont></selectfont>

  <alias binding="same"><family>Times New Roman</family><accept><family>Liberation Serif</family></accept></alias>
  <alias binding="same"><family>Arial</family><accept><family>Liberation Sans</family></accept></alias>
  <alias binding="same"><family>Courier New</family><accept><family>Liberation Mono</family></accept></alias>

  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family><family>Liberation Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family><family>Liberation Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family><family>Liberation Mono</family></prefer></alias>

  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
  <match target="font">
    <test name="family"><string>DejaVu Sans</string></test>
    <test name="pixelsize" compare="less"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>

  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign"><times><name>matrix</name>
      <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times></edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";

// The folders of the fonts the windows use (Debian's fonts-liberation and fonts-dejavu-core) and of
// one font with wide coverage for the rest; where they are not installed, every font there is.
std::string fontFolders() {
    const char* ours[] = {"/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/dejavu"};
    std::error_code error;
    std::string dirs;
    for (const char* dir : ours) {
        if (!std::filesystem::is_directory(dir, error))
            return "<dir>/usr/share/fonts</dir><dir>/usr/local/share/fonts</dir><dir "
                   "prefix=\"xdg\">fonts</dir>";
        dirs += std::string("<dir>") + dir + "</dir>";
    }
    const char* fallback = "/usr/share/fonts/truetype/droid";
    if (std::filesystem::is_directory(fallback, error)) dirs += std::string("<dir>") + fallback + "</dir>";
    return dirs;
}

} // namespace

void useProgramFonts() {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) return;
    std::string xml = kConfig;
    xml.replace(xml.find("@DIRS@"), 6, fontFolders());
    FcConfig* config = FcConfigCreate();
    if (!config) return;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return;
    }
    // A configuration that found no fonts would leave every window without text.
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    if (!fonts || fonts->nfont == 0 || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return;
    }
    FcConfigDestroy(config); // the current configuration holds its own reference
}

} // namespace ui

#pragma once
// How the program finds its fonts: before the QApplication exists, it hands fontconfig a small
// configuration of its own instead of letting fontconfig read the system's, which costs a large part
// of the start-up (fontconfig parses every rule file of the system and of its template folder, then
// runs all those rules again for every font the windows ask for). The configuration keeps what the
// windows rely on: the same font files for the names the windows use (Times New Roman, Arial and
// Courier New to their metric twins, generic names to DejaVu), the desktop's usual rendering
// (antialiased, slight hinting), synthetic bold and italic, and a font with wide coverage for
// characters the chosen font lacks.

namespace ui {

// Does nothing when FONTCONFIG_FILE names a configuration, or when fontconfig already runs.
void useProgramFonts();

} // namespace ui

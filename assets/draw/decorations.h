#pragma once

class QDir;

// The icons, the button pictures, the start photograph and the engraving; also
// the program's own icon for Linux (linux/) and its icon resources for Windows
// (windows/), both taken from the window icon's two images.
bool WriteDecorations(const QDir &folder);

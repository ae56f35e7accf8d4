#pragma once

class QDir;

// The icons, the button pictures, the start photograph and the engraving.
bool WriteDecorations(const QDir &folder);

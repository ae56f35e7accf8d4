#pragma once

class QDir;

// image1.bmp to image6.bmp: the bare lenses and the four ray constructions.
bool WriteLensDrawings(const QDir &folder);

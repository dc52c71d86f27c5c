#pragma once
// Paints the picture of a trial's path (experiment/path_picture.h) with Qt's own painting
// and writes it as a PNG: the state graph in light grey, the shortest path faint beneath,
// the solve-mode moves in blue and the explore moves in orange, start and goal marked, the
// trial's counts written on it.
#include <QImage>
#include <string>

#include "experiment/path_picture.h"

namespace kit {

QImage paintPath(const pathpicture::Drawing& d, int size = 800);
// Paints and writes d.file (its folder made when missing); "" or what failed.
std::string writePathPicture(const pathpicture::Drawing& d);
// Paints and writes every queued picture; the written files and the failures are kept in
// pathpicture::written() and pathpicture::failed().
void writeQueuedPathPictures();

}  // namespace kit

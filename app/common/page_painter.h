// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QPagedPaintDevice;
class QPainter;

// Paints a document's pages with painter, begun on device: the page's paint
// area is (0, 0) to device's width and height, and device.newPage() starts
// each page after the first.
using PagePainter = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

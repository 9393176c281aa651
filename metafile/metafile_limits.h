// Every limit the metafile reader puts on a file, in one place: a file over
// any of them is refused when it is read, so that nothing it asks for can
// cost a player more than these allow. They bound the work a file can ask
// of a player (how many points and rings it draws, how far they reach, how
// wide its pens are, how long its outlines run), not only its bytes.
//
// What the built-in pictures need: the richest has 1,515 points, 82 rings,
// rings of up to 224 points and up to 63 in one record, outlines 29.5 window
// extents long in all, pens up to 0.057 of the larger window extent, points
// at most 0.487 extents from the window's centre and a natural size of up
// to 218 pixels. Each limit leaves room for hand-made pictures several
// times richer.
#pragma once

#include <cstddef>

namespace nazwij {

struct TMetafileLimits {
    // The whole file. A caller need hand over no more than this and one
    // byte: anything larger is refused by its size alone, before a byte of
    // it is looked at.
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    // Records, META_EOF included. Each record is checked and handled in
    // turn, so this bounds the reading time of a file of many tiny records
    // that draw nothing.
    static constexpr std::size_t MaxRecords = 65'536;

    // Points in one polygon, polyline or ring of a poly-polygon: checked
    // against the record's count word before the points are read.
    static constexpr std::size_t MaxPointsPerPolygon = 1'024;

    // Points in the whole display list: what a player transforms and
    // rasterizes, and what the reader allocates for them.
    static constexpr std::size_t MaxPointsTotal = 8'192;

    // Rings in one poly-polygon record: checked before its ring sizes are read.
    static constexpr std::size_t MaxPolygonsPerRecord = 256;

    // Rings in the whole display list: each ring costs a player a path of
    // its own and an outline pass, however few its points.
    static constexpr std::size_t MaxRingsTotal = 1'024;

    // Slots of the object table (pens, brushes, fonts) the header declares:
    // the table is allocated at once, and every create record searches it.
    static constexpr std::size_t MaxObjects = 1'024;

    // Drawing states saved by SAVEDC and not yet restored: each is a copy
    // held until it is restored.
    static constexpr std::size_t MaxSaveDepth = 64;

    // A side of the bounding box in metafile units: the box is also the
    // drawing window a file starts with, and a window's extent is a signed
    // 16-bit word.
    static constexpr int MaxBoxExtentUnits = 32'767;

    // How far outside its window a point may lie, in window extents, in the
    // window's own direction: (x - origin) / extent is in [-1, 2]. A point
    // far outside the window makes a player rasterize, and clip, edges
    // that show nothing.
    static constexpr int MaxPointReachExtents = 1;

    // A non-null pen drawing a shape is at most 1/8 of the larger window
    // extent wide: wide pens on many short edges are the costliest drawing
    // there is, since each edge's outline is as large as the pen.
    static constexpr int PenWidthDivisor = 8;

    // The total work of the outlines: the sum over every edge of every
    // shape of the larger of |dx| / |extent x| and |dy| / |extent y|. A
    // player's time grows with how long the outlines run across the target,
    // which the point counts alone do not bound.
    static constexpr double MaxOutlineExtents = 256;

    // The natural size, per side, in pixels at NaturalSizePixelsPerInch. A
    // picture under a pixel cannot be drawn; one over the cap asks for an
    // image far larger than any window shows.
    static constexpr int NaturalSizePixelsPerInch = 96;
    static constexpr int MinNaturalPixels = 1;
    static constexpr int MaxNaturalPixels = 1'024;
};

} // namespace nazwij

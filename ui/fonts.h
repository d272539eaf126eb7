#pragma once

#include <QString>

namespace ui {

// The face the screens' "Comic Sans MS" captions are drawn in: the designed face where it is
// installed and draws every caption, else the embedded Comic Relief, which has the same metrics, so the counters and
// the hit still land in the gaps their captions leave, and has Cyrillic, so no label mixes
// faces glyph by glyph. Captions ask for it by its own name: a request for a missing family
// sends Qt to fontconfig for a sorted list of fallbacks for every style and script drawn.
QString comicFamily();

// Whether "Comic Sans MS" itself is installed, in styles that can draw every character of the
// captions (Cyrillic included). Asked of fontconfig rather than of Qt's font database, so that
// it can be answered before the application object exists and without listing every family
// on the machine.
bool designedComicInstalled();

// Registers the embedded faces with the font database, where the designed face is missing;
// once per process, by whichever thread comes first.
void registerEmbeddedComic();

// Leaves registering to a start-up thread that finishes before anything is drawn (see
// Preload), so that naming the face for a caption never waits on the font database.
void deferEmbeddedComicRegistration();

} // namespace ui

#include "ui/fonts.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace ui {

namespace {

constexpr char designedFamily[] = "Comic Sans MS";
constexpr char embeddedFamily[] = "Comic Relief";

std::atomic<bool> registrationDeferred { false };

template <class T, void (*Destroy)(T *)> struct FcDeleter
{
    void operator()(T *object) const { Destroy(object); }
};
using Pattern = std::unique_ptr<FcPattern, FcDeleter<FcPattern, FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, FcDeleter<FcObjectSet, FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, FcDeleter<FcFontSet, FcFontSetDestroy>>;

using CharSet = std::unique_ptr<FcCharSet, FcDeleter<FcCharSet, FcCharSetDestroy>>;

// What the captions are written in, and so what the embedded face was merged to cover:
// printable ASCII and the Russian alphabet.
CharSet captionCharacters()
{
    CharSet characters(FcCharSetCreate());
    const auto add = [&characters](FcChar32 first, FcChar32 last) {
        for (FcChar32 c = first; c <= last; ++c) {
            FcCharSetAddChar(characters.get(), c);
        }
    };
    add(0x20, 0x7E);
    add(0x410, 0x44F); // А to я
    add(0x401, 0x401); // Ё
    add(0x451, 0x451); // ё
    return characters;
}

// A face under the designed name counts only if every one of its styles can draw every
// character of the captions: otherwise Qt takes the missing letters glyph by glyph from an
// unrelated face, and the captions clip and collide.
bool designedFamilyDrawsTheCaptions()
{
    const Pattern pattern(FcPatternCreate());
    const ObjectSet objects(FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr));
    const CharSet needed = captionCharacters();
    if (!pattern || !objects || !needed
        || !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(designedFamily))) {
        return false;
    }
    const FontSet fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts || fonts->nfont == 0) {
        return false;
    }
    return std::all_of(fonts->fonts, fonts->fonts + fonts->nfont, [&needed](FcPattern *face) {
        FcCharSet *has = nullptr;
        return FcPatternGetCharSet(face, FC_CHARSET, 0, &has) == FcResultMatch
            && FcCharSetIsSubset(needed.get(), has) == FcTrue;
    });
}

} // namespace

bool designedComicInstalled()
{
    // A magic static: a second thread asking while the first lists waits for its answer.
    static const bool installed = designedFamilyDrawsTheCaptions();
    return installed;
}

void registerEmbeddedComic()
{
    static const bool registered = [] {
        if (designedComicInstalled()) {
            return false;
        }
        for (const char *file : { ":/fonts/ComicRelief-Regular.ttf", ":/fonts/ComicRelief-Bold.ttf" }) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        return true;
    }();
    static_cast<void>(registered);
}

void deferEmbeddedComicRegistration()
{
    registrationDeferred = true;
}

QString comicFamily()
{
    if (!registrationDeferred) {
        registerEmbeddedComic();
    }
    return QString::fromLatin1(designedComicInstalled() ? designedFamily : embeddedFamily);
}

} // namespace ui

#include "ui/fonts.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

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

bool listsDesignedFamily()
{
    const Pattern pattern(FcPatternCreate());
    const ObjectSet objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!pattern || !objects
        || !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(designedFamily))) {
        return false;
    }
    const FontSet fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    return fonts && fonts->nfont > 0;
}

} // namespace

bool designedComicInstalled()
{
    // A magic static: a second thread asking while the first lists waits for its answer.
    static const bool installed = listsDesignedFamily();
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

# The labels ask for "Comic Sans MS", which free systems lack. Comic Relief is a free face with
# its metrics and with Cyrillic; its merged files are committed in assets/fonts (`make fonts`
# remakes them from the npm package) and embedded, so the captions have their face wherever no
# complete "Comic Sans MS" is installed (one that is, is preferred), and the build needs no
# network.
set(COMIC_RELIEF_DIR ${PROJECT_SOURCE_DIR}/assets/fonts)
qt_add_resources(enchant_core fonts
    PREFIX /fonts
    BASE ${COMIC_RELIEF_DIR}
    FILES ${COMIC_RELIEF_DIR}/ComicRelief-Regular.ttf ${COMIC_RELIEF_DIR}/ComicRelief-Bold.ttf)

# The font's licence travels with the program that embeds it.
set(COMIC_RELIEF_LICENSE ${COMIC_RELIEF_DIR}/LICENSE)

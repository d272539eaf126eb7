# The labels ask for "Comic Sans MS", which free systems lack. Comic Relief is a free face
# with its metrics and with Cyrillic; its npm package is fetched once at configure time (the
# font files are not kept in the repository), and its Latin and Cyrillic subsets are merged
# per weight at build time and embedded, so the program never depends on installed fonts.

set(COMIC_RELIEF_VERSION 5.3.0)
set(COMIC_RELIEF_SHA256 ef5a608d9d4750a798d9785bd8e75d509420af6e02e7f87e6260cf4ca49a5b0d)
set(COMIC_RELIEF_DIR ${CMAKE_BINARY_DIR}/comic-relief)
set(COMIC_RELIEF_TARBALL ${COMIC_RELIEF_DIR}/fontsource-comic-relief-${COMIC_RELIEF_VERSION}.tgz)

if(EXISTS ${COMIC_RELIEF_TARBALL})
    file(SHA256 ${COMIC_RELIEF_TARBALL} comic_relief_sum)
endif()
if(NOT comic_relief_sum STREQUAL COMIC_RELIEF_SHA256)
    find_program(NPM_EXECUTABLE npm REQUIRED)
    file(MAKE_DIRECTORY ${COMIC_RELIEF_DIR})
    message(STATUS "Fetching @fontsource/comic-relief@${COMIC_RELIEF_VERSION} with npm")
    execute_process(
        COMMAND ${NPM_EXECUTABLE} pack --silent --pack-destination ${COMIC_RELIEF_DIR}
            @fontsource/comic-relief@${COMIC_RELIEF_VERSION}
        RESULT_VARIABLE npm_status
        OUTPUT_QUIET)
    if(NOT npm_status EQUAL 0 OR NOT EXISTS ${COMIC_RELIEF_TARBALL})
        message(FATAL_ERROR "npm could not fetch @fontsource/comic-relief@${COMIC_RELIEF_VERSION}")
    endif()
    file(SHA256 ${COMIC_RELIEF_TARBALL} comic_relief_sum)
    if(NOT comic_relief_sum STREQUAL COMIC_RELIEF_SHA256)
        message(FATAL_ERROR "${COMIC_RELIEF_TARBALL} is not the expected package (sha256 ${comic_relief_sum})")
    endif()
    file(REMOVE_RECURSE ${COMIC_RELIEF_DIR}/package)
endif()
if(NOT EXISTS ${COMIC_RELIEF_DIR}/package/LICENSE)
    file(ARCHIVE_EXTRACT INPUT ${COMIC_RELIEF_TARBALL} DESTINATION ${COMIC_RELIEF_DIR}
        PATTERNS package/LICENSE package/files/*-latin-*-normal.woff package/files/*-cyrillic-*-normal.woff)
endif()

# Debian's fontTools belongs to the system's python3; one earlier on PATH (a pyenv or a
# virtual environment) may well lack it.
function(enchant_python_has_fonttools result candidate)
    execute_process(COMMAND ${candidate} -c "import fontTools.merge" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(FONTTOOLS_PYTHON NAMES python3 NAMES_PER_DIR VALIDATOR enchant_python_has_fonttools REQUIRED)

set(COMIC_RELIEF_FONTS)
foreach(weight IN ITEMS Regular:400 Bold:700)
    string(REPLACE ":" ";" weight ${weight})
    list(GET weight 0 style)
    list(GET weight 1 number)
    set(subsets
        ${COMIC_RELIEF_DIR}/package/files/comic-relief-latin-${number}-normal.woff
        ${COMIC_RELIEF_DIR}/package/files/comic-relief-cyrillic-${number}-normal.woff)
    set(merged ${CMAKE_BINARY_DIR}/fonts/ComicRelief-${style}.ttf)
    add_custom_command(OUTPUT ${merged}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
        COMMAND ${FONTTOOLS_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/merge_fonts.py ${merged} ${subsets}
        DEPENDS ${subsets} ${PROJECT_SOURCE_DIR}/scripts/merge_fonts.py
        COMMENT "Merging the Latin and Cyrillic subsets of Comic Relief ${style}"
        VERBATIM)
    list(APPEND COMIC_RELIEF_FONTS ${merged})
endforeach()

qt_add_resources(enchant_core fonts
    PREFIX /fonts
    BASE ${CMAKE_BINARY_DIR}/fonts
    FILES ${COMIC_RELIEF_FONTS})

# The font's licence travels with the program that embeds it.
set(COMIC_RELIEF_LICENSE ${COMIC_RELIEF_DIR}/package/LICENSE)

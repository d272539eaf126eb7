# How the program meets a Linux desktop: its menu entry, its icon in the hicolor theme, its
# AppStream description for software centres, a manual page, and a Debian package of it all.

set(ENCHANT_APP_ID org.enchantemulator.EnchantEmulator)
target_compile_definitions(enchant-emulator PRIVATE ENCHANT_APP_ID="${ENCHANT_APP_ID}")
# The project has no home page and no mail address of its own yet. A Debian package must name
# a maintainer with an address, so it names one under the reserved .invalid domain (RFC 2606),
# which is plainly no real address.
set(ENCHANT_MAINTAINER "Enchant Emulator maintainers <maintainers@enchant-emulator.invalid>")
set(ENCHANT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

# Debian keeps games in games/ below the prefix, on every user's PATH. The installed program
# finds Qt where the system keeps it: qt_standard_project_setup's $ORIGIN RUNPATH is dropped,
# since Debian rejects it.
set(ENCHANT_INSTALL_GAMESDIR games CACHE STRING "Where the program is installed, relative to the prefix")
set_target_properties(enchant-emulator PROPERTIES INSTALL_RPATH "")
install(TARGETS enchant-emulator RUNTIME DESTINATION ${ENCHANT_INSTALL_GAMESDIR})

# The icon is designed at 32 x 32. Software centres skip programs whose icons are all smaller
# than 64, so the picture generator also writes the larger sizes, the same pixels repeated by
# whole factors (assets/icons).
foreach(size IN ITEMS 32 64 128 256)
    install(FILES assets/icons/${size}x${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ENCHANT_APP_ID}.png)
endforeach()

set(ENCHANT_DESKTOP_FILE ${PROJECT_SOURCE_DIR}/desktop/${ENCHANT_APP_ID}.desktop)
set(ENCHANT_METAINFO_FILE ${CMAKE_BINARY_DIR}/desktop/${ENCHANT_APP_ID}.metainfo.xml)
configure_file(desktop/${ENCHANT_APP_ID}.metainfo.xml.in ${ENCHANT_METAINFO_FILE} @ONLY)
install(FILES ${ENCHANT_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ENCHANT_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants the manual page and the changelog compressed at the highest level and without
# a time stamp; they are made again whenever their sources change.
function(enchant_gzip source destination)
    get_filename_component(uncompressed ${destination} NAME_WLE)
    set(uncompressed ${CMAKE_BINARY_DIR}/desktop/${uncompressed})
    add_custom_command(OUTPUT ${destination}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${uncompressed}
        COMMAND gzip -9nf ${uncompressed}
        DEPENDS ${source}
        VERBATIM)
endfunction()
set(ENCHANT_MANUAL ${CMAKE_BINARY_DIR}/desktop/enchant-emulator.6.gz)
enchant_gzip(${PROJECT_SOURCE_DIR}/desktop/enchant-emulator.6 ${ENCHANT_MANUAL})
install(FILES ${ENCHANT_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
configure_file(desktop/changelog.in ${CMAKE_BINARY_DIR}/desktop/changelog @ONLY)
set(ENCHANT_CHANGELOG ${CMAKE_BINARY_DIR}/desktop/changelog.Debian.gz)
enchant_gzip(${CMAKE_BINARY_DIR}/desktop/changelog ${ENCHANT_CHANGELOG})
add_custom_target(desktop-files ALL DEPENDS ${ENCHANT_MANUAL} ${ENCHANT_CHANGELOG})

# The copyright file is machine-readable (DEP-5): a licence text there is indented by one
# space, with " ." for each empty line. It carries the embedded font's licence, which travels
# with the program wherever it is installed.
file(READ ${COMIC_RELIEF_LICENSE} COMIC_RELIEF_LICENSE_TEXT)
string(STRIP "${COMIC_RELIEF_LICENSE_TEXT}" COMIC_RELIEF_LICENSE_TEXT)
string(REGEX REPLACE "[ \t\r]*\n" "\n " COMIC_RELIEF_LICENSE_TEXT " ${COMIC_RELIEF_LICENSE_TEXT}")
string(REGEX REPLACE "\n \n" "\n .\n" COMIC_RELIEF_LICENSE_TEXT "${COMIC_RELIEF_LICENSE_TEXT}")
string(REGEX REPLACE "\n \n" "\n .\n" COMIC_RELIEF_LICENSE_TEXT "${COMIC_RELIEF_LICENSE_TEXT}")
configure_file(desktop/copyright.in ${CMAKE_BINARY_DIR}/desktop/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/copyright DESTINATION ${ENCHANT_DOC_DIR})

# What only the Debian package carries, outside `make install`: the Debian changelog, and
# lintian overrides (the package is built for the machines it is installed on, not uploaded to
# Debian, so its changelog closes no bug).
install(FILES ${ENCHANT_CHANGELOG} DESTINATION ${ENCHANT_DOC_DIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES desktop/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME ${PROJECT_NAME} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_CONTACT ${ENCHANT_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "weapon enchanting toy with a dragon fight")
set(CPACK_PACKAGE_DESCRIPTION "A small desktop game in Russian. Enchant a weapon with 40 scrolls:
levels 0 to 2 are free, higher levels rise on a chance roll, and a failed roll
breaks the weapon; 7 weapons in all. Then the enchanted weapon fights a dragon,
turn by turn, until one of the two health bars runs out.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The ICO and JPEG pictures are read through image plugins that come with libqt6gui6, which
# dpkg-shlibdeps finds from the program's own links. The Wayland platform plugin is a package
# of its own that nothing links against; without it a Wayland session runs the game through
# XWayland, or not at all where there is none.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# One package of both: what `make install` installs, and the Debian-only component.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/;${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
include(CPack)

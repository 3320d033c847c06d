# The Debian package: `cpack -G DEB` in a build folder makes fretlore-pro_<version>_<arch>.deb
# from what `cmake --install` puts in place, under /usr.

# The copyright notice and the package's change log, where Debian's tools look for them.
find_program(FRETLORE_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  # -n: no name or time stamp in the archive, so the same log always packs to the same bytes.
  COMMAND ${FRETLORE_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/deb/changelog
          > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/deb/changelog
  VERBATIM)
add_custom_target(fretlore_package_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/deb/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fretlore-pro)

# Installing and packaging take the build as it is, as `cmake --install` always does, instead of
# first walking the whole tree of tests and benchmarks to see whether anything is out of date
# (half a minute on a busy machine, before every package). Build first, then install or pack.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fretlore-pro)
set(CPACK_PACKAGE_VENDOR "The Fretlore Pro developers")
set(CPACK_PACKAGE_CONTACT "The Fretlore Pro developers <developers@fretlore.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guitar chord, scale and tablature reference")
# The long description: lines that fit an 80-column terminal.
set(CPACK_PACKAGE_DESCRIPTION
    "Fretlore Pro shows chord voicings (35 chord types in four position
families) and scale fingerings (28 scales) for the twelve keys on a drawn
fretboard, with their notes, formulas, tablature and usage tips. It names the
chord that clicked or typed frets form, plays chords and scales through a
built-in synthesizer or a MIDI port, and keeps charts of chords, scales and
note maps that can be played, viewed and printed. The package also holds
fretlore-cli, which answers the same questions for scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# A package of a debug tree (as the tests make) ships stripped programs all the same.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://fretlore.example/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries the programs link come from dpkg-shlibdeps; on top of them the window
# needs Qt's platform plugins to open at all, the fonts its drawings are measured in, and a
# General MIDI SoundFont for the built-in synthesizer to make sound.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-dejavu-core, timgm6mb-soundfont | sf2-soundfont-gm")

# `make package_source`: the project's own files, without build folders or version control.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/\\.git$" "/\\.cache/" "/build[^/]*/" "\\.swp$")

include(CPack)

# Installation and desktop integration.
#
# `cmake --install` puts the programs in bin/ and their read-only data (Kelpo.FMT, the
# style files, the help pages) in share/kelpo/, where the programs look for it when it
# is not beside them (kInstalledDataFolder in model/folders.h), so a moved prefix
# works too. The desktop gets an entry and an icon for each program and the file type
# of the input data file (.klp).
include(GNUInstallDirs)

set(KELPO_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/data/desktop)
set(KELPO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kelpo)

install(TARGETS Kelpo Preview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(KELPO_INSTALLED_DATA_FILES ${KELPO_DATA_FILES})
list(FILTER KELPO_INSTALLED_DATA_FILES EXCLUDE REGEX "/\\.[^/]*$") # not .gitattributes
install(FILES ${CMAKE_BINARY_DIR}/Kelpo.FMT ${KELPO_INSTALLED_DATA_FILES} DESTINATION ${KELPO_INSTALL_DATADIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help DESTINATION ${KELPO_INSTALL_DATADIR} OPTIONAL)

install(FILES ${KELPO_DESKTOP_DIR}/kelpo.desktop ${KELPO_DESKTOP_DIR}/kelpo-preview.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KELPO_DESKTOP_DIR}/kelpo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The icons: drawn as SVG, and rendered at the usual sizes of the hicolor theme for
# the desktops that prefer bitmaps.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(KELPO_ICON_SIZES 16 24 32 48 64 128 256)
set(KELPO_ICON_PNGS)
foreach(icon kelpo kelpo-preview)
  set(svg ${KELPO_DESKTOP_DIR}/${icon}.svg)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size ${KELPO_ICON_SIZES})
    set(dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
    add_custom_command(
      OUTPUT ${dir}/${icon}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${dir}/${icon}.png ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering ${icon}.png at ${size}x${size}")
    list(APPEND KELPO_ICON_PNGS ${dir}/${icon}.png)
    install(FILES ${dir}/${icon}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()
add_custom_target(kelpo_icons ALL DEPENDS ${KELPO_ICON_PNGS})

# The program windows carry the same icons.
target_sources(Kelpo PRIVATE ${PROJECT_SOURCE_DIR}/app/kelpo/kelpo_icon.qrc)
target_sources(Preview PRIVATE ${PROJECT_SOURCE_DIR}/app/preview/preview_icon.qrc)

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

# The icons: drawn as SVG, and rendered at the usual sizes of the hicolor theme for
# the desktops that prefer bitmaps. The programs depend on them as on Kelpo.FMT, so
# that a build of the programs leaves everything the install puts in place.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(KELPO_ICON_SIZES 16 24 32 48 64 128 256)
set(KELPO_ICON_PNGS)
foreach(icon kelpo kelpo-preview)
  foreach(size ${KELPO_ICON_SIZES})
    set(dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
    add_custom_command(
      OUTPUT ${dir}/${icon}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${dir}/${icon}.png ${KELPO_DESKTOP_DIR}/${icon}.svg
      DEPENDS ${KELPO_DESKTOP_DIR}/${icon}.svg
      COMMENT "Rendering ${icon}.png at ${size}x${size}")
    list(APPEND KELPO_ICON_PNGS ${dir}/${icon}.png)
  endforeach()
endforeach()
add_custom_target(kelpo_icons ALL DEPENDS ${KELPO_ICON_PNGS})
add_dependencies(Kelpo kelpo_icons)
add_dependencies(Preview kelpo_icons)

# An install finds everything it puts in place, or puts nothing in place: in a build
# folder where something is not built yet it says in one line what to build first.
set(KELPO_BUILT_FOR_INSTALL $<TARGET_FILE:Kelpo> $<TARGET_FILE:Preview> ${CMAKE_BINARY_DIR}/Kelpo.FMT
    ${KELPO_ICON_PNGS})
list(TRANSFORM KELPO_BUILT_FOR_INSTALL PREPEND "\"")
list(TRANSFORM KELPO_BUILT_FOR_INSTALL APPEND "\"")
list(JOIN KELPO_BUILT_FOR_INSTALL " " KELPO_BUILT_FOR_INSTALL)
install(CODE "
  foreach(f IN ITEMS ${KELPO_BUILT_FOR_INSTALL})
    if(NOT EXISTS \"\${f}\")
      # A message that starts with a blank stands on one line.
      message(FATAL_ERROR \" Nothing was installed: \${f} is not built yet; build first:  cmake --build ${CMAKE_BINARY_DIR} --target Kelpo Preview\")
    endif()
  endforeach()")

install(TARGETS Kelpo Preview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(KELPO_INSTALLED_DATA_FILES ${KELPO_DATA_FILES})
list(FILTER KELPO_INSTALLED_DATA_FILES EXCLUDE REGEX "/\\.[^/]*$") # not .gitattributes
install(FILES ${CMAKE_BINARY_DIR}/Kelpo.FMT ${KELPO_INSTALLED_DATA_FILES} DESTINATION ${KELPO_INSTALL_DATADIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help DESTINATION ${KELPO_INSTALL_DATADIR} OPTIONAL)

install(FILES ${KELPO_DESKTOP_DIR}/kelpo.desktop ${KELPO_DESKTOP_DIR}/kelpo-preview.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KELPO_DESKTOP_DIR}/kelpo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

foreach(icon kelpo kelpo-preview)
  install(FILES ${KELPO_DESKTOP_DIR}/${icon}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size ${KELPO_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${icon}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()

# The program windows carry the same icons.
target_sources(Kelpo PRIVATE ${PROJECT_SOURCE_DIR}/app/kelpo/kelpo_icon.qrc)
target_sources(Preview PRIVATE ${PROJECT_SOURCE_DIR}/app/preview/preview_icon.qrc)

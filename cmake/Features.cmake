# The layers and the feature folders, each its own static library that may
# include only what it links. The rule is enforced by the compiler: a library
# is given no include path to src/ as a whole, only a folder of its own under
# the build tree (build/include-roots/<target>/) holding links to the folders
# of src/ it may use. An #include "breeding/frmCriacoes.h" in stock/ then fails
# to compile ("No such file or directory"), as does a screen header included
# from a data/ folder. The tests, the benchmarks and the application (which
# joins every part) see the whole of src/.
#
#   core/data, core/grid/data  nidoteca_core_data  no Widgets; every SQL statement
#   core/, core/grid/          nidoteca_core       the shared widgets and the screens' base
#   <feature>/data/            nidoteca_<feature>_data  its core data, and the data of the features it uses
#   <feature>/                 nidoteca_<feature>  the shared widgets, its own data, the data of the features it uses
#   app/                       nidoteca_app        everything
#
# A new feature folder is one call, after the features it uses:
#     nidoteca_feature(agenda USES core stock)
# (core is always used; it may be named for the reader.) A feature never
# includes another feature's screens: USES opens the other feature's data/ only.
# The application links every feature's libraries.

set(NIDOTECA_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# nidoteca_include_roots(TARGET FOLDER...): TARGET includes from these folders
# of src/ only ("core", "stock/data"), rooted as everywhere: "stock/data/X.h".
function(nidoteca_include_roots target)
  set(root ${NIDOTECA_INCLUDE_ROOTS}/${target})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${NIDOTECA_SRC}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# The sources of a folder of src/: its own files, not those of its data/ folder.
function(nidoteca_sources out folder)
  file(GLOB found CONFIGURE_DEPENDS ${NIDOTECA_SRC}/${folder}/*.cpp ${NIDOTECA_SRC}/${folder}/*.h)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# nidoteca_feature(NAME [USES FEATURE...] [PACKAGES TARGET...]): the libraries
# of src/NAME/ and src/NAME/data/ (either may be missing); PACKAGES are what
# the feature links besides the core (PkgConfig::XLSXWRITER, Qt6::HttpServer).
function(nidoteca_feature name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PACKAGES")
  list(REMOVE_ITEM arg_USES core)
  set(data_roots core/data core/grid/data)
  set(data_links nidoteca_core_data)
  foreach(used ${arg_USES})
    get_property(declared GLOBAL PROPERTY NIDOTECA_FEATURE_${used})
    if(NOT declared)
      message(FATAL_ERROR "nidoteca_feature(${name}): ${used} is not a feature declared before it")
    endif()
    if(TARGET nidoteca_${used}_data)
      list(APPEND data_roots ${used}/data)
      list(APPEND data_links nidoteca_${used}_data)
    endif()
  endforeach()

  nidoteca_sources(data_sources ${name}/data)
  nidoteca_sources(ui_sources ${name})
  if(NOT data_sources AND NOT ui_sources)
    message(FATAL_ERROR "nidoteca_feature(${name}): src/${name}/ holds no source file")
  endif()
  set(ui_links nidoteca_core ${data_links})
  if(data_sources)
    add_library(nidoteca_${name}_data STATIC ${data_sources})
    nidoteca_include_roots(nidoteca_${name}_data ${data_roots} ${name}/data)
    target_link_libraries(nidoteca_${name}_data PUBLIC ${data_links} PRIVATE ${arg_PACKAGES})
    nidoteca_reuse_pch(nidoteca_${name}_data nidoteca_core_data)
    list(APPEND ui_links nidoteca_${name}_data)
    set_property(GLOBAL APPEND PROPERTY NIDOTECA_FEATURE_LIBRARIES nidoteca_${name}_data)
  endif()
  if(ui_sources)
    add_library(nidoteca_${name} STATIC ${ui_sources})
    list(REMOVE_ITEM data_roots core/data core/grid/data)
    nidoteca_include_roots(nidoteca_${name} core ${data_roots} ${name})
    target_link_libraries(nidoteca_${name} PUBLIC ${ui_links} PRIVATE ${arg_PACKAGES})
    nidoteca_reuse_pch(nidoteca_${name} nidoteca_core)
    set_property(GLOBAL APPEND PROPERTY NIDOTECA_FEATURE_LIBRARIES nidoteca_${name})
  endif()
  set_property(GLOBAL PROPERTY NIDOTECA_FEATURE_${name} TRUE)
endfunction()

# The teacher's guide has one source, docs/guide.md: the help window shows it
# and README.md carries a copy between two markers. This script rewrites that
# copy (cmake -P tools/guide.cmake) or, with -DCHECK=ON, fails when the copy
# no longer matches the source.
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(begin_marker "<!-- Guide : copie de docs/guide.md, refaite par « cmake -P tools/guide.cmake » -->\n")
set(end_marker "<!-- Fin du guide -->\n")

file(READ "${root}/docs/guide.md" guide)
# Pictures sit beside the guide in docs/; from README they are under docs/.
string(REGEX REPLACE "!\\[([^]]*)\\]\\(([^)/:]+)\\)" "![\\1](docs/\\2)" guide "${guide}")

file(READ "${root}/README.md" readme)
string(FIND "${readme}" "${begin_marker}" at_begin)
string(FIND "${readme}" "${end_marker}" at_end)
if(at_begin EQUAL -1 OR at_end EQUAL -1 OR at_end LESS at_begin)
  message(FATAL_ERROR "README.md has lost the markers around the guide")
endif()
string(LENGTH "${begin_marker}" begin_length)
math(EXPR guide_at "${at_begin} + ${begin_length}")
string(SUBSTRING "${readme}" 0 ${guide_at} head)
string(SUBSTRING "${readme}" ${at_end} -1 tail)
set(expected "${head}${guide}${tail}")

if(CHECK)
  if(NOT expected STREQUAL readme)
    message(FATAL_ERROR "README.md's guide differs from docs/guide.md: run cmake -P tools/guide.cmake")
  endif()
  message(STATUS "README.md's guide matches docs/guide.md")
elseif(NOT expected STREQUAL readme)
  file(WRITE "${root}/README.md" "${expected}")
endif()

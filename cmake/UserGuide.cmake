# Makes the user's guide shipped with the program: the section "Przewodnik
# użytkownika" of README.md as one HTML page, instrukcja.html, with the
# pictures it shows (and the files it links to) copied into instrukcja/
# beside it.
#
#   cmake -DREADME=<README.md> -DSOURCE=<repository> -DCMARK=<cmark> -DOUT=<folder>
#         -P UserGuide.cmake
#
# The notes that say which script draws a picture are for developers and are
# left out; links into docs/ point into instrukcja/.

foreach(var README SOURCE CMARK OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "UserGuide.cmake: ${var} not given")
  endif()
endforeach()

file(READ "${README}" readme)
string(FIND "${readme}" "\n## Przewodnik użytkownika\n" start)
if(start LESS 0)
  message(FATAL_ERROR "UserGuide.cmake: no section \"Przewodnik użytkownika\" in ${README}")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${readme}" ${start} -1 guide)
# The guide ends where the next section of the same level begins.
string(LENGTH "## Przewodnik" skip)
string(SUBSTRING "${guide}" ${skip} -1 rest)
string(FIND "${rest}" "\n## " end)
if(end GREATER_EQUAL 0)
  math(EXPR end "${end} + ${skip} + 1")
  string(SUBSTRING "${guide}" 0 ${end} guide)
endif()

# Paragraphs (separated by an empty line) that tell which script draws a
# picture: "(Obraz rysuje …)", "(Oba obrazy rysuje …)".
string(REGEX REPLACE "\n\n\\((Obraz|Oba obrazy) rysuje[^\n]*(\n[^\n]+)*" "" guide "${guide}")

# The files of docs/ the guide names go with it.
string(REGEX MATCHALL "\\(docs/[A-Za-z0-9._-]+\\)" linked "${guide}")
file(MAKE_DIRECTORY "${OUT}/instrukcja")
foreach(link IN LISTS linked)
  string(REGEX REPLACE "^\\(docs/(.*)\\)$" "\\1" name "${link}")
  file(COPY "${SOURCE}/docs/${name}" DESTINATION "${OUT}/instrukcja")
endforeach()
string(REPLACE "(docs/" "(instrukcja/" guide "${guide}")

file(WRITE "${OUT}/instrukcja.md" "${guide}")
execute_process(COMMAND "${CMARK}" --to html "${OUT}/instrukcja.md"
                OUTPUT_VARIABLE body RESULT_VARIABLE status)
file(REMOVE "${OUT}/instrukcja.md")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "UserGuide.cmake: cmark failed (${status})")
endif()

file(WRITE "${OUT}/instrukcja.html" "<!DOCTYPE html>
<html lang=\"pl\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>Orvanta — instrukcja</title>
<style>
body { font-family: Arial, Helvetica, sans-serif; font-size: 16px; line-height: 1.5;
       max-width: 50em; margin: 1em auto; padding: 0 1em; color: #111; }
h2 { font-size: 1.8em; border-bottom: 2px solid #0a6; }
h3 { font-size: 1.35em; margin-top: 1.6em; border-bottom: 1px solid #ccc; }
h4 { font-size: 1.1em; margin-top: 1.4em; }
img { max-width: 100%; border: 1px solid #ccc; }
code, pre { font-family: Consolas, \"DejaVu Sans Mono\", monospace; background: #f4f4f4; }
pre { padding: 0.5em; overflow-x: auto; }
</style>
</head>
<body>
${body}</body>
</html>
")

# Fails unless README holds each of FILES (a list, relative to SOURCE) word for word, as the code
# of the README's examples must stay the examples' code.
#   cmake -DSOURCE=<tree> -DFILES="examples/writer.cpp;examples/reader.cpp" -P ReadmeQuotes.cmake
file(READ ${SOURCE}/README.md readme)
foreach(quoted ${FILES})
  file(READ ${SOURCE}/${quoted} text)
  string(FIND "${readme}" "```cpp\n${text}```\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not quote ${quoted} as it is: copy the file into its code block")
  endif()
endforeach()

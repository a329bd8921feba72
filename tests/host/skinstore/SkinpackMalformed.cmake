# Runs skinpack (and skinpaint) on damaged input and failing output; each must end as stated.
#   cmake -DSKINPACK=... -DSKINPAINT=... -DSEEDS=fuzz/corpus/container -DDATA=tests/host/data/lzhuf -DWORK=... -P
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# run(<expected exit code> command...): sets OUT and ERR.
function(run expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "${expected}")
    message(FATAL_ERROR "${ARGN}: exit ${rc}, expected ${expected}\n${out}${err}")
  endif()
  set(OUT "${out}" PARENT_SCOPE)
  set(ERR "${err}" PARENT_SCOPE)
endfunction()

function(expect_match text regex)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "expected to match ${regex}:\n${text}")
  endif()
endfunction()

# The sound seed is accepted, so the refusals below are about the damage alone.
run(0 ${SKINPACK} list ${SEEDS}/sound.skn)

# Streams cut short: refused as damaged, nothing unpacked.
foreach(cut truncated-64 truncated-half)
  run(2 ${SKINPACK} list ${SEEDS}/${cut}.skn)
  expect_match("${ERR}" "压缩数据不完整")
  run(2 ${SKINPACK} unpack ${SEEDS}/${cut}.skn ${WORK}/${cut})
  file(GLOB written ${WORK}/${cut}/*)
  if(written)
    message(FATAL_ERROR "${cut}: members written from a damaged skin: ${written}")
  endif()
endforeach()
# A raw stream 64 bytes short.
file(COPY_FILE ${DATA}/text.txt.lzh ${WORK}/cut.lzh)
file(SIZE ${WORK}/cut.lzh size)
math(EXPR size "${size} - 64")
execute_process(COMMAND truncate -s ${size} ${WORK}/cut.lzh COMMAND_ERROR_IS_FATAL ANY)
run(2 ${SKINPACK} lzh-decode ${WORK}/cut.lzh ${WORK}/cut.txt)
expect_match("${ERR}" "压缩数据不完整")

# An absurd size claim: refused from the header.
run(2 ${SKINPACK} list ${SEEDS}/huge-claim.skn)
expect_match("${ERR}" "解压后的大小 4294967295 字节")

# Odd member names: NUL, a tab and 300 characters are skipped with the whole name shown; the run
# goes on, and the real korvel.ini is the one written.
run(0 ${SKINPACK} unpack ${SEEDS}/odd-names.skn ${WORK}/odd)
expect_match("${ERR}" "skipped member 1: control characters in the name: \"korvel\\.ini\\\\x00tail\"")
expect_match("${ERR}" "skipped member 2: control characters in the name: \"tab\\\\x09here\\.bmp\"")
expect_match("${ERR}" "skipped member 3: name longer than 255 bytes: \"n+\\.bmp\"")
file(READ ${WORK}/odd/korvel.ini ini)
expect_match("${ini}" "^\\[Personality\\]")
file(READ ${WORK}/odd/ok.bmp ok)
if(NOT ok STREQUAL "ok")
  message(FATAL_ERROR "ok.bmp holds '${ok}'")
endif()
file(GLOB odd RELATIVE ${WORK}/odd ${WORK}/odd/*)
list(LENGTH odd count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "unpacked more than korvel.ini and ok.bmp: ${odd}")
endif()

# A final flush that fails (a full device) is a failure, also for files small enough that nothing is
# written before close.
run(2 ${SKINPACK} lzh-encode ${DATA}/one.bin /dev/full)
expect_match("${ERR}" "cannot write /dev/full")
file(WRITE ${WORK}/one.lst "${DATA}/one.bin\n")
run(2 ${SKINPACK} pack ${WORK}/one.lst /dev/full)
execute_process(COMMAND ${SKINPACK} list ${SEEDS}/sound.skn OUTPUT_FILE /dev/full RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "a listing into a full device ended with ${rc}: ${err}")
endif()
if(SKINPAINT)
  # The smallest picture of the shipped skin goes to the full device through a link of its name.
  run(0 ${SKINPAINT} ${WORK}/paint)
  file(GLOB pictures ${WORK}/paint/*.bmp)
  set(smallest "")
  set(smallestSize 999999999)
  foreach(p IN LISTS pictures)
    file(SIZE ${p} size)
    if(size LESS smallestSize)
      set(smallest ${p})
      set(smallestSize ${size})
    endif()
  endforeach()
  get_filename_component(name ${smallest} NAME)
  file(MAKE_DIRECTORY ${WORK}/full)
  file(CREATE_LINK /dev/full ${WORK}/full/${name} SYMBOLIC)
  run(2 ${SKINPAINT} ${WORK}/full)
  expect_match("${ERR}" "cannot write")
endif()

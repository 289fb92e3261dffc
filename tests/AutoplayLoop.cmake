# Lets the bot play headless for a few minutes of game time, standing still so that runs end soon,
# and fails unless it went round the whole loop several times, taking the advert on some result
# screens and letting it go on others.
# Called by CTest with -DGAME=<path to the game> -DOUT=<dir>.
# A fresh save each time: the first result of a new save is the one that pays.
file(REMOVE_RECURSE ${OUT}/autoplay-loop-save)
file(MAKE_DIRECTORY ${OUT}/autoplay-loop-save)
execute_process(
  COMMAND ${GAME} --headless --seconds 420 --seed 3 --autoplay battle-priest --idle-bot --save-dir ${OUT}/autoplay-loop-save
          --report ${OUT}/autoplay-loop.json
  RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the session exited with ${code}")
endif()
file(READ ${OUT}/autoplay-loop.json report)
string(JSON runs GET "${report}" runs)
string(JSON count LENGTH "${runs}")
if(count LESS 3)
  message(FATAL_ERROR "only ${count} runs finished: ${runs}")
endif()
set(taken 0)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON advert GET "${runs}" ${i} advertTaken)
  if(advert)
    math(EXPR taken "${taken} + 1")
  endif()
endforeach()
if(taken EQUAL 0 OR taken EQUAL count)
  message(FATAL_ERROR "the advert was taken on ${taken} of ${count} result screens")
endif()
message(STATUS "${count} runs, the advert taken on ${taken}")

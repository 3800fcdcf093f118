# CTest starts the tests with the highest COST first when they run side by side; a fresh build tree
# has no times of an earlier run to go by and would start them in the order they are listed, which
# left some of the longest to run alone at the end. These take the longest (their CPU seconds
# under the sanitizers, roughly); a name no longer found is passed over.
set(ks_lange_tests
    "PokerGl.FramesInWhichChipsFlyAreDrawnInPartWithThePictureDrawnInFull" 37
    "PokerGl.AFrameDrawnInPartLeavesOutOnlyWhatMissesItsRectangles" 35
    "Texturen.GoingThroughTheOptionsAgainAndAgainLeavesNothingBehind" 48
    "TableGl.AFrameDrawnOnlyWhereCardsMovedGivesTheFrameDrawnInFull" 24
    "Programm.AQuickClickCountsWhereItHappens" 20
    "Stillstand.AtADecisionWithThePointerRestingFramesStopUntilThePointerMoves" 21
    "PokerLaden.AMatchSavedAtAHandsResultLoadsAndGoesOn" 20
    "Texturen.ARoomOrDetailLeftIsUnloadedAndComesBackUnderItsNumbers" 19
    "JassPartieEnde.TheResultBoxSaysTheRoundCountEndedTheMatchAndShowsTheListsTotals" 19)
while(ks_lange_tests)
    list(POP_FRONT ks_lange_tests name cost)
    set_tests_properties("${name}" PROPERTIES COST ${cost})
endwhile()

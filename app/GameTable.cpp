/*
 * Gathers the app's games into one table and registers what each entry brings. The scene classes
 * describe themselves through their module functions, and RegisterGames walks the resulting
 * entries, running an entry's template registration before its scene is registered. Scenes go
 * through RegisterSceneWithServices, so the long-lived services and an event system are seen to
 * after the game's own builder has run. RegisterAppScenes calls this after registering the init
 * scene, which has to stay the first one because the app starts there.
 */
#include "app/GameTable.h"
#include "app/AppServices.h"

#include "activities/cards/dragcombo/DragComboScene.h"
#include "activities/cards/dragdrop/DragAndDropScene.h"
#include "activities/cards/match/MatchScene.h"
#include "activities/cards/minigames/MiniGamesTemplate.h"
#include "activities/cards/slidepuzzle/SlidePuzzleScene.h"
#include "activities/cards/swipe/SwipeScene.h"
#include "activities/cards/tap/TapTemplates.h"
#include "activities/cards/tapstory/TapStoryScene.h"
#include "activities/cards/treasure/TreasureHuntScene.h"
#include "activities/cards/whackamole/WhackAMoleScene.h"
#include "activities/conversation/minichat/MiniChatScene.h"
#include "activities/conversation/minichat/menu/MiniChatMenuScene.h"
#include "activities/conversation/talk/RepeatGameScene.h"
#include "activities/conversation/talk/TalkTemplates.h"
#include "activities/conversation/tour/TourScenes.h"
#include "activities/dictionary/DictionarySpeakingGameScene.h"
#include "activities/frame/PictureAnswerScene.h"
#include "activities/tracing/flying/FlyingGameScene.h"
#include "activities/tracing/spelling/PhonicSpellingScene.h"
#include "activities/tracing/spelling/WAMCScene.h"
#include "activities/tracing/tracing/TracingBezierScene.h"
#include "activities/tracing/tracing/TracingScene.h"
#include "dictionaryscreens/browser/DictionaryScene.h"
#include "dictionaryscreens/speechlab/SpeakingGameScene.h"
#include "games/maze/arrow_path/SequenceGameScene.h"
#include "games/maze/claw_machine/ClawMachineScene.h"
#include "games/maze/cooking/CookingScene.h"
#include "games/maze/labyrinth/LabyrinthScene.h"
#include "games/maze/shop/ShopScene.h"
#include "games/quiz/competitive/CompetitiveScene.h"
#include "games/quiz/multiple_choice/QuizScene.h"
#include "games/quiz/quiz_to_goal/QuizToGoalScene.h"
#include "games/quiz/word_walk/WordWalkScene.h"
#include "games/runner/rocket_drive/RocketDriveScene.h"
#include "games/runner/runner/OlderRunnerScene.h"
#include "games/runner/runner/RunnerScene.h"
#include "games/runner/shooting_arrow/ShootingArrowScene.h"
#include "games/runner/snap/SnapGameScene.h"
#include "playroom/games/boardgame/SnakeLadderScene.h"
#include "playroom/games/flashcard/FlashCardScene.h"
#include "playroom/games/luckywheel/LuckyWheelScene.h"
#include "playroom/games/soccer/SoccerScene.h"
#include "playroom/games/basketball/BasketballScene.h"
#include "playroom/games/eating/EatingScene.h"
#include "playroom/games/trampoline/TrampolineScene.h"
#include "liveclass/scene/LiveClassScene.h"
#include "stories/books/BookScene.h"

namespace vorlex {

// The reference stays valid until static objects are destroyed at program exit, and callers can
// read the entries but not change them. A class may supply more than one entry:
// PhonicSpellingScene gives one for the video lesson and another among the tracing and spelling
// games.
const std::vector<GameModule>& GameTable() {
    // Built on the first call and reused afterwards, so each module function listed here is called
    // by this table just once, in the order written. That order is also the order of registration.
    // A new game needs its header included above and an entry here; without the entry,
    // RegisterGames does not see it.
    static const std::vector<GameModule> table = {
        // Played inside the video lesson.
        PictureAnswerScene::Module(),
        DragAndDropScene::Module(),
        TapTemplates::Module(),
        TalkTemplates::Module(),
        PhonicSpellingScene::LessonModule(),
        // The card games.
        SwipeScene::Module(),
        SlidePuzzleScene::Module(),
        TapStoryScene::Module(),
        WhackAMoleScene::Module(),
        TreasureHuntScene::Module(),
        DragComboScene::Module(),
        MatchScene::Module(),
        MiniGamesTemplate::Module(),
        // The conversation games.
        RepeatGameScene::Module(),
        MiniChatScene::Module(),
        MiniChatMenuScene::Module(),
        TourScenes::TownModule(),
        TourScenes::OfficeModule(),
        // The tracing and spelling games.
        TracingScene::Module(),
        TracingBezierScene::Module(),
        WAMCScene::Module(),
        FlyingGameScene::Module(),
        PhonicSpellingScene::Module(),
        // The dictionary's and the speech lab's games.
        DictionarySpeakingGameScene::Module(),
        DictionaryScene::DictGameModule(),
        SpeakingGameScene::Module(),
        // The quiz games.
        QuizScene::Module(),
        WordWalkScene::Module(),
        CompetitiveScene::Module(),
        QuizToGoalScene::Module(),
        // The maze and path games.
        LabyrinthScene::Module(),
        CookingScene::Module(),
        SequenceGameScene::Module(),
        ShopScene::Module(),
        ClawMachineScene::Module(),
        // The playroom's mini-games.
        LuckyWheelScene::Module(),
        TrampolineScene::Module(),
        SoccerScene::Module(),
        FlashCardScene::Module(),
        SnakeLadderScene::Module(),
        BasketballScene::Module(),
        EatingScene::Module(),
        // The runner games.
        RunnerScene::Module(),
        OlderRunnerScene::Module(),
        RocketDriveScene::Module(),
        ShootingArrowScene::Module(),
        SnapGameScene::Module(),
        // The storybooks.
        BookScene::Module(),
        // The live class, and its own login screen.
        LiveClassScene::Module(),
        LiveClassScene::LoginModule(),
    };
    return table;
}

void RegisterGames() {
    for (const GameModule& game : GameTable()) {
        // Template registration is optional: an entry that leaves it unset is passed over here and
        // can still have its scene registered below.
        if (game.registerTemplates) game.registerTemplates();
        // This test is independent of the one above, so an entry can bring templates, a scene or
        // both. The scene name and builder are read only for an entry that owns a scene; one that
        // doesn't adds no scene name. Both are copied out of the constant entry, which leaves the
        // table intact for later readers. The builder is not run here but handed on, wrapped with
        // the services step.
        if (game.OwnsScene()) RegisterSceneWithServices(game.scene, game.build);
    }
}

} // namespace vorlex

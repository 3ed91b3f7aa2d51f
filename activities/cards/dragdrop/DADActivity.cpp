/*
 * Plays one content set of a drag-and-drop game, from the raw answer to the end of the game.
 * PlayAnswer checks the answer, stores its sets and draws one; Play records the set's learning
 * data and passes its links to ValidateData, whose callback enters StartGame. StartGame converts
 * the set into dadGameData, has the handler spawn the slots and gives the manager the data as
 * JSON. The manager's OnGameReady then leads to BuildBoard, which creates the cards on those slots
 * and asks the question, and its OnFinishEvent leads to Finish. The handler in rect may belong to
 * another object, so OnEnd and OnDestroy both clear what the game left on it.
 */
#include "activities/cards/dragdrop/DADActivity.h"
#include "activities/cards/dragdrop/DADGameManager.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/frame/RectMapperHandler.h"

#include "learning/DailyLessonDataManager.h"
#include "learning/video/SoundSubtitleManager.h"

#include "backend/net/ValidateData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/NumberParse.h"

#include <algorithm>

namespace {

constexpr const char* kBaseCanvas = "BaseCanvas";
// A set without rectangles has no slots for its cards.
constexpr const char* kNoRectangles = "Please assign rectEvent";

// Text that is not a number counts as 0: "12.5" gives 12.5, while an empty or malformed coordinate
// gives 0.
double Number(const std::string& text) { return engine::TryParseDouble(text).value_or(0.0); }

// The set an id plays: the answer's last set of that id, else its first set.
const RawGameStructure& SetOf(const std::vector<RawGameStructure>& sets, const std::string& id) {
    // Searching from the back makes the last duplicate win. With sets A, B, A the id A yields the
    // third set, and an unknown id C falls back to the first. The fallback calls front(), so sets
    // must not be empty.
    const auto last =
        std::find_if(sets.rbegin(), sets.rend(), [&](const RawGameStructure& set) { return set._id == id; });
    return last != sets.rend() ? *last : sets.front();
}

// The sets a draw over the ids can play (the first set without ids); sets is not empty.
std::vector<const RawGameStructure*> Drawable(const std::vector<RawGameStructure>& sets,
                                              const std::vector<std::string>& ids) {
    // The pointers refer into sets, which must outlive the result. An id listed twice appears
    // twice, which merely repeats a check.
    if (ids.empty()) return {&sets.front()};
    std::vector<const RawGameStructure*> drawable;
    for (const std::string& id : ids) drawable.push_back(&SetOf(sets, id));
    return drawable;
}

} // namespace

void DADActivity::Awake() { DADManager = GetComponent<DADGameManager>(); }

// The result is a reference into sets, so the vector must stay alive and unchanged while it is
// used. A repeated id takes several positions of the draw: in A, A, B two of the three positions
// lead to A.
const RawGameStructure& DADActivity::ChooseSet(const std::vector<RawGameStructure>& sets,
                                               const std::vector<std::string>& ids) {
    if (ids.empty()) return sets.front();
    return SetOf(sets, ids[static_cast<std::size_t>(ActivityFrame::DrawPosition(ids.size()))]);
}

// A handler that is already set is kept. Otherwise the one on the base canvas is preferred, and
// the shared instance serves when the canvas or its component is missing.
void DADActivity::Prepare() {
    if (!rect) {
        engine::GameObject* base = engine::GameObject::Find(kBaseCanvas);
        rect = base ? base->GetComponent<RectMapperHandler>() : nullptr;
        if (!rect) rect = RectMapperHandler::Instance();
    }
    if (const std::optional<GameData> game = ActivityFrame::GameToPlay())
        engine::Debug::Log("ActivityInfo " + game->game_type);
}

// The variant holds either the parsed sets or a message about the fault. The draw happens later,
// so each set it could land on is checked here; a faulty set that no id can reach does not reject
// the answer.
std::variant<std::vector<RawGameStructure>, std::string>
DADActivity::Checked(const std::string& reply, const std::vector<std::string>& ids) const {
    auto sets = engine::JsonUtility::FromJson<std::vector<RawGameStructure>>(reply);
    if (!sets) return std::string("Game data is not a list of content sets");
    if (sets->empty()) return std::string("No content set in the game data");
    // A set without containers has nothing to drop into (the board would never finish).
    for (const RawGameStructure* set : Drawable(*sets, ids))
        if (set->containers.empty()) return "No container in content set " + set->_id;
    return std::move(*sets);
}

// Stricter than PlayAnswer: it also rejects a drawable set without rectangles. PlayAnswer lets
// such a set through, and StartGame then reports it in a dialog.
std::optional<std::string> DADActivity::CheckContent(const std::string& reply, const GameData& game) const {
    const auto checked = Checked(reply, game.sub_id_list);
    if (const std::string* fault = std::get_if<std::string>(&checked)) return *fault;
    for (const RawGameStructure* set : Drawable(std::get<std::vector<RawGameStructure>>(checked), game.sub_id_list))
        if (set->rectEvent.empty()) return std::string(kNoRectangles);
    return std::nullopt;
}

// The sets move into gamedata before one is chosen, so the chosen reference points into the member
// and not into the local result that ends with this method.
void DADActivity::PlayAnswer(const std::string& reply) {
    auto checked = Checked(reply, Game().sub_id_list);
    if (const std::string* fault = std::get_if<std::string>(&checked)) return ActivityFrame::ShowFaultyContent(*fault);
    gamedata = std::move(std::get<std::vector<RawGameStructure>>(checked));
    Play(ChooseSet(gamedata, Game().sub_id_list));
}

void DADActivity::Play(const RawGameStructure& set) {
    DailyLessonDataManager::Instance()->SetLearnedData(set.learned_words, set.incidental_words, set.reward,
                                                       set.sentence, set.phonic);
    // The callback may come later, so it holds its own copy of the set and does not depend on
    // gamedata staying unchanged.
    ValidateData::Instance()->Link(set.GetURI(), engine::BindTo(this, [this, set] { StartGame(set); }));
}

// The order matters: dadGameData must be filled before it is serialized, and both the readiness
// subscription and the slots must exist before PrepareData, because BuildBoard reads the slot list
// when the manager reports ready.
void DADActivity::StartGame(const RawGameStructure& set) {
    // No callback is needed, since the converted data is read from dadGameData afterwards.
    ConverttoOldStruc(set, nullptr);
    DADManager->Init();
    engine::Debug::Log("DAD sets: " + std::to_string(gamedata.size()));
    // Repeating stays off until the question has been asked once; BuildBoard's last callback
    // switches it on.
    rect->isCreateFinger = false;
    rect->is_repeat_able = false;
    rect->InitRepeatButton(engine::BindTo(this, [this] { RepeatQuestion(); }));
    GameReady();
    DADManager->OnFinishEvent.Add(this, [this] { CompleteEvent(); });
    // Without rectangles the cards have nowhere to go. The dialog offers a single button that
    // leads home, and the return keeps the manager from preparing a board.
    if (set.rectEvent.empty()) {
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::System, kNoRectangles, VorlexDialog::ButtonType::SubmitOnly,
                           &ValidateData::OpenHome, nullptr);
        return;
    }
    // Slots go under the manager's card parent if it has one, otherwise under this activity.
    rect->LoadingDataSpawn(set.rectEvent, DADManager->cardParent ? DADManager->cardParent->transform() : transform(),
                           false, std::nullopt, 0, 0, 0);
    DADManager->PrepareData(false, engine::JsonUtility::ToJson(dadGameData));
}

// Each drop area receives a full copy of all choices, not just the matching ones: 3 containers and
// 4 choices give 12 card entries. A card belongs to an area when its CardTarget equals the area's
// index, both taken from match_key.
void DADActivity::ConverttoOldStruc(const RawGameStructure& rawData,
                                    std::function<void(DADRawGameData)> callbackLiveData) {
    DADRawGameData converted;
    converted.ActivityName = rawData.name;
    converted.Background_uri = rawData.img_uri;
    converted.bgm_uri = rawData.bgm_uri;
    converted.sound_uri = rawData.sound_uri;
    // The text meant for speech takes precedence; the plain question is used when there is none.
    converted.question = rawData.tts_message.empty() ? rawData.question : rawData.tts_message;
    converted.voice_name = rawData.voice_name;
    for (const RawContianerStruc& container : rawData.containers) {
        DADRawDropAreaResource area;
        area.DropAreaName = container.text;
        area.index = container.match_key;
        area.voice_name = container.voice_name;
        area.Sound_uri = container.sounds;
        area.tts_message = container.tts_message;
        area.Img_uri = container.images;
        area.startX = Number(container.startX);
        area.startY = Number(container.startY);
        area.endX = Number(container.endX);
        area.endY = Number(container.endY);
        area.is_container_sprite_sheet_data = container.is_container_sprite_sheet_data;
        area.container_sprite_sheet_data = container.container_sprite_sheet_data;
        for (const RawCardStruc& card : rawData.choices) {
            DADRawCardResource entry;
            entry.CardImageURL = card.img_uri;
            entry.correct_tts_message = card.correct_tts_message;
            entry.correct_voice_name = card.correct_voice_name;
            entry.correct_sfx_uri = card.correct_sfx_uri;
            entry.CardText = card.text;
            entry.CardTarget = card.match_key;
            entry.tts_message = card.tts_message;
            entry.voice_name = card.voice_name;
            entry.CardSoundURL = card.sound_uri;
            entry.is_sprite_sheet = card.is_sprite_sheet;
            entry.sprite_sheet_data = card.sprite_sheet_data;
            entry.drag_img_uri = card.drag_img_uri;
            entry.is_drag_sprite_sheet = card.is_drag_sprite_sheet;
            entry.drag_sprite_sheet_data = card.drag_sprite_sheet_data;
            area.CardList.push_back(std::move(entry));
        }
        converted.DropAreaList.push_back(std::move(area));
    }
    // The member gets a copy first, because the local value is then moved into the callback.
    dadGameData = converted;
    QuorSafetyAction::SafeInvoke(callbackLiveData, std::move(converted));
}

// StartGame calls this on each start, and the flag keeps a second subscription from running
// BuildBoard twice for one readiness event.
void DADActivity::GameReady() {
    if (readySubscribed_) return;
    readySubscribed_ = true;
    DADManager->OnGameReady.Add(this, [this] { BuildBoard(); });
}

// Does nothing once the board exists or when there is no handler. The hint, the flag and the
// question wait for the manager's callback, as they need the created objects.
void DADActivity::BuildBoard() {
    if (isCreatedRect || !rect) return;
    DADManager->CreateObjectsOnTarget(tempData, rect->GetButtonList(), engine::BindTo(this, [this] {
                                          DADManager->CreateHint();
                                          isCreatedRect = true;
                                          ShowBoard();
                                          RectMapperHandler* handler = rect.get();
                                          // Bound to the handler because it touches nothing else.
                                          // If there is nothing to ask, AskQuestion returns false
                                          // without calling it, and repeating is not switched on.
                                          AskQuestion(engine::BindTo(handler, [handler] {
                                              handler->is_repeat_able = true;
                                              handler->ShowRepeat(true);
                                          }));
                                      }));
}

// Returning false means that done was not and will not be called, so a caller that depends on it
// must run it itself. A sound address without loaded audio still counts as a question if there is
// text to speak.
bool DADActivity::AskQuestion(std::function<void()> done) {
    const std::optional<SoundSubtitleData> recorded =
        SoundSubtitleManager::Instance()->GetSubtitleData(dadGameData.sound_uri);
    if (!(recorded && recorded->audio) && dadGameData.question.empty()) return false;
    ActivityFrame::PlayIntroduction(this, dadGameData.sound_uri, dadGameData.question, dadGameData.voice_name,
                                    std::move(done));
    return true;
}

// The button is hidden while the question plays, so it can't be pressed again meanwhile. A copy of
// the callback goes to AskQuestion, which leaves this one to bring the button back at once when
// there is nothing to ask.
void DADActivity::RepeatQuestion() {
    if (!rect) return;
    rect->ShowRepeat(false);
    RectMapperHandler* handler = rect.get();
    auto shown = engine::BindTo(handler, [handler] { handler->ShowRepeat(true); });
    if (!AskQuestion(shown)) shown();
}

void DADActivity::CompleteEvent() { Finish(); }

// Music and the repeat button go first, then the manager's audio clips, and the slots last. The
// null checks let the end come before a handler or manager was found.
void DADActivity::OnEnd() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAllMusic();
    if (rect) {
        rect->ShowRepeat(false);
        if (rect->backgroundPanel) rect->backgroundPanel->SetActive(false);
    }
    if (DADManager) DADManager->ClearAudioClip();
    if (rect) rect->clearGameContent(true);
}

void DADActivity::OnStartEvent(std::int32_t) {
    if (rect) rect->ActiveButton(true);
    engine::Debug::Log("EVENT STARTED!!!");
}

// The end of the lesson's event removes the game only when the manager reports it finished; an
// unfinished game stays.
void DADActivity::OnEndEvent(std::int32_t) {
    engine::Debug::Log("End Event");
    if (DADManager && DADManager->isGameFinish) engine::Object::Destroy(gameObject());
}

// Repeats the handler's part of OnEnd for a game that is destroyed without having ended. A handler
// on this same object is left alone, since it is being destroyed too.
void DADActivity::OnDestroy() {
    // The lesson's handler outlives the game: its slots and the repeat button go with it.
    if (rect && rect->gameObject() != gameObject()) {
        rect->ShowRepeat(false);
        rect->clearGameContent(true);
        if (rect->backgroundPanel) rect->backgroundPanel->SetActive(false);
    }
}

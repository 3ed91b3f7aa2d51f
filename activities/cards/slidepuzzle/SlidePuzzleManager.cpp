/*
 * Runs one slide puzzle from loading to the final word. Init starts three media lists; once all
 * have answered, CreateCard builds the board, Introduction speaks, GenerateGame shuffles and
 * StartGame opens play. From then on the tiles drive the game: each finished slide calls
 * CheckComplete, which either renews the hints or starts the ending. The ending passes through an
 * animation event and a fade to the word, then OnEventComplete fires. The table of tiles and the
 * index kept in each tile's card must agree, so a swap changes both together.
 */
#include "activities/cards/slidepuzzle/SlidePuzzleManager.h"
#include "activities/cards/slidepuzzle/SlideCardController.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/CharacterEvent.h"
#include "learning/Effect2DManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "speech/tts/TtsManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace SlidePuzzle {

namespace {

// Music and sounds are fetched with many patient tries; a sound that never comes is only silence.
constexpr int kSoundTries = 60;
constexpr int kSoundTimeOut = 15;
// Fewer tries than a plain sound gets, but with a longer limit on each.
constexpr int kSubtitleTries = 15;
constexpr int kSubtitleTimeOut = 60;
// The shuffle of an automatic puzzle: 1 to 4 moves.
constexpr int kAutoMovesMin = 1;
constexpr int kAutoMovesMax = 4;
// The board's fade at the end, and the waits after the word.
constexpr float kFadeSeconds = 1.0f;
// Spoken text is started without a callback, so a fixed wait stands in for its unknown length.
constexpr float kSpokenWordSeconds = 5.0f;
constexpr float kSilentWordSeconds = 3.0f;

// The neighbours of a place in the order up, down, left, right.
std::vector<CellIndex> Neighbours(CellIndex at) {
    // Places off the board are included: (0, 0) gives (-1, 0) and (0, -1) as well. A caller must
    // drop them before using one to index the table.
    return {{at.first - 1, at.second}, {at.first + 1, at.second}, {at.first, at.second - 1}, {at.first, at.second + 1}};
}

// Drops empty links and repeats, so a link named twice in a set is fetched once per list.
void AddOnce(std::vector<std::string>& list, const std::string& link) {
    if (!link.empty() && std::find(list.begin(), list.end(), link) == list.end()) list.push_back(link);
}

// Runs `load(link, answered)` for every link and `done` once all have answered (at once for none).
void LoadAll(const std::vector<std::string>& links,
             const std::function<void(const std::string&, std::function<void()>)>& load, std::function<void()> done) {
    if (links.empty()) return done();
    // The count is complete before the first load starts. With three links, one that answers
    // inside its own call leaves 2 and cannot end the list early. This needs exactly one answer
    // from every load.
    auto pending = std::make_shared<std::size_t>(links.size());
    for (const std::string& link : links)
        load(link, [pending, done] {
            if (--*pending == 0) done();
        });
}

} // namespace

// The set must have a card and a size of at least 1: CreateCard and SayWord read the card
// unchecked. SlidePuzzleActivity::Faulty reports sets that lack either.
void SlidePuzzleManager::Init(const SlidePuzzleData& data) {
    gameData = data;
    m_Canvas = GetComponentInParent<engine::Canvas>();
    if (grid) {
        gridLayout = grid->GetComponent<engine::GridLayoutGroup>();
        gridGroup = grid->GetComponent<engine::CanvasGroup>();
        gridAnimator = grid->GetComponent<engine::Animator>();
        gridEvent = grid->GetComponent<CharacterEvent>();
    }
    inputSwitch = GetComponent<engine::GraphicRaycaster>();
    if (gridEvent) {
        // "EndEffect" carries on the ending that ShowResult leaves at its animator trigger; other
        // texts are only logged.
        gridEvent->OnEvent.Add(this, [this](std::string text) {
            if (text == "EndEffect") return EndEffect();
            engine::Debug::Log("<color=red>" + text + " : not handler</color>");
        });
    }
    if (gridLayout) {
        gridLayout->constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        // As many columns as the board has, so the layout puts the k-th child where CreateCard's
        // row and column arithmetic expects it.
        gridLayout->constraintCount(gameData.size);
    }
    // Touches stay shut through loading and the introduction, while the tiles are not yet in play.
    SetClickAble(false);
    auto* root = GetComponent<engine::RectTransform>();
    if (root && mainBackground && m_Canvas) {
        const float canvasWidth = m_Canvas->GetComponent<engine::RectTransform>()->rect().width;
        // Fits the puzzle to the width of the background: 1200 units of background in a canvas of
        // 1600 give a scale of 0.75. A canvas without width counts as 1, and a result of zero is
        // not applied, since it would make the board vanish.
        const float scale = canvasWidth > 0.0f ? mainBackground->rectTransform()->rect().width / canvasWidth : 1.0f;
        if (scale > 0.0f) root->localScale({scale, scale, 1.0f});
    }
    LoadMedia();
}

void SlidePuzzleManager::LoadMedia() {
    std::vector<std::string> pictures;
    std::vector<std::string> sounds;
    std::vector<std::string> subtitled;
    AddOnce(pictures, gameData.background_uri);
    AddOnce(sounds, gameData.bgm_uri);
    if (gameData.card) {
        AddOnce(pictures, gameData.card->image_uri);
        AddOnce(sounds, gameData.card->sound_uri);
        AddOnce(sounds, gameData.card->tap_sound_uri);
    }
    AddOnce(subtitled, gameData.introduction_voice_uri);
    // Must be set before the first LoadAll: an empty list, or one whose links are all held
    // already, answers inside the call and counts down from here.
    listsPending_ = 3;
    auto listLoaded = engine::BindTo(this, [this] { MediaLoaded(); });
    LoadAll(
        pictures,
        [this](const std::string& link, std::function<void()> answered) {
            if (spriteDict.contains(link)) return answered();
            DownloadFuntion::Instance()->LoadSprite(
                link, engine::BindTo(this, [this, link, answered](std::shared_ptr<engine::Sprite> sprite) {
                    // A null sprite is stored and counted as an answer too, so a link found in the
                    // dictionary may still hold no picture.
                    spriteDict.insert_or_assign(link, sprite);
                    answered();
                }));
        },
        listLoaded);
    LoadAll(
        sounds,
        [this](const std::string& link, std::function<void()> answered) {
            if (audioclipDict.contains(link)) return answered();
            // Decoded as the link's kind says (MPEG for ".mp3"), so that recorded WAV words play too.
            Quor::Services::LoadAudioClipParseTypeAsync(
                link, kSoundTries, kSoundTimeOut,
                engine::BindTo(this, [this, link, answered](std::shared_ptr<engine::AudioClip> clip) {
                    audioclipDict.insert_or_assign(link, clip);
                    answered();
                }));
        },
        listLoaded);
    // Without an introduction voice the third answer is given here, or the countdown would never
    // reach zero.
    if (subtitled.empty()) return listLoaded();
    // Two steps in order: the subtitle data first, then the clip that is attached to it.
    // Introduction needs the clip in that data to choose the recorded voice.
    SoundSubtitleManager::Instance()->LoadSoundSubtitle(subtitled, [subtitled, listLoaded] {
        LoadAll(
            subtitled,
            [](const std::string& link, std::function<void()> answered) {
                Quor::Services::LoadAudioClipParseTypeAsync(
                    link, kSubtitleTries, kSubtitleTimeOut, [link, answered](std::shared_ptr<engine::AudioClip> clip) {
                        // A missing clip is not attached but still answers; Introduction then
                        // falls back to the text.
                        if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(link, clip);
                        answered();
                    });
            },
            listLoaded);
    });
}

void SlidePuzzleManager::MediaLoaded() {
    // The lists may end in any order; only the last of the three goes on to build the board.
    if (--listsPending_ != 0) return;
    // An empty link was never put on a list, so it is not found here and the background keeps its
    // present picture.
    if (spriteDict.contains(gameData.background_uri)) SetMainBackground(spriteDict.at(gameData.background_uri));
    if (std::shared_ptr<engine::AudioClip> music = Clip(gameData.bgm_uri))
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayMusic(music, 1.0f, true);
    CreateCard();
}

// Null stands for an empty link, one that was never loaded and one that came back without a clip,
// so callers need a single test.
std::shared_ptr<engine::AudioClip> SlidePuzzleManager::Clip(const std::string& link) const {
    return !link.empty() && audioclipDict.contains(link) ? audioclipDict.at(link) : nullptr;
}

void SlidePuzzleManager::CreateCard() {
    const std::int32_t size = gameData.size;
    const auto count = static_cast<std::size_t>(size * size);
    const SlideCardData& card = *gameData.card;
    std::shared_ptr<engine::Sprite> picture =
        spriteDict.contains(card.image_uri) ? spriteDict.at(card.image_uri) : nullptr;
    // A picture that did not come leaves the tiles without pieces; the puzzle still plays.
    std::vector<std::shared_ptr<engine::Sprite>> pieces =
        picture ? SpriteSlice::Slice(*picture, size, size, 0, 0, 0) : std::vector<std::shared_ptr<engine::Sprite>>{};
    // Pads with null pieces, so that pieces[k] exists for every tile even when there is no picture
    // to cut.
    pieces.resize(count);
    // This holds the whole picture; EndEffect takes it from here for the final view.
    if (m_Image) m_Image->sprite(picture);
    if (m_Text) m_Text->text(card.name);

    // Every slot exists before a tile is made. One that cannot be made leaves its slot empty,
    // which is why readers of the table test the reference.
    tableSlideCardController.assign(static_cast<std::size_t>(size),
                                    std::vector<engine::Ref<SlideCardController>>(static_cast<std::size_t>(size)));
    for (std::size_t k = 0; k < count; ++k) {
        // Row-major order: with size 3, tile 5 belongs at (1, 2) and tile 8, the last, at (2, 2).
        const CellIndex index{static_cast<std::int32_t>(k) / size, static_cast<std::int32_t>(k) % size};
        engine::GameObject* made = engine::Object::Instantiate(tileTemplate, grid ? grid->transform() : transform());
        if (!made) continue;
        made->SetActive(true);
        auto* tile = made->GetComponent<SlideCardController>();
        tile->manager = this;
        // The card has to be in place before CardSetting, which does nothing without one; Setup
        // comes between them to find the image that CardSetting colours.
        tile->m_SlideCard.emplace(static_cast<std::int32_t>(k), pieces[k], index, k + 1 == count);
        tile->Setup();
        tile->CardSetting();
        tableSlideCardController[static_cast<std::size_t>(index.first)][static_cast<std::size_t>(index.second)] = tile;
        if (k + 1 == count) blankObjectSlideCardController = tile;
    }

    float cell = 100.0f;
    // The cells keep the board within 510 units: 2 x 255 and 3 x 170 fill it, 4 x 125 takes 500.
    // Sizes 1 and 5 use the default of 100, which is logged, and five such cells also take 500.
    switch (size) {
    case 2: cell = 255.0f; break;
    case 3: cell = 170.0f; break;
    case 4: cell = 125.0f; break;
    default: engine::Debug::Log("<color=red>" + std::to_string(size) + " : not handled</color>");
    }
    if (gridLayout) gridLayout->cellSize({cell, cell});

    StartCoroutine(ActivityFrame::After(0.0f, engine::BindTo(this, [this] {
                                            // The layout has placed the tiles in home order; from now on they are moved by hand.
                                            if (gridLayout) {
                                                // Forces the final positions now, because SwapCard
                                                // reads them from the tiles as soon as the shuffle
                                                // begins.
                                                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
                                                    grid->GetComponent<engine::RectTransform>());
                                                // Left on, the layout would put the tiles back in
                                                // child order and undo the slides.
                                                gridLayout->enabled(false);
                                            }
                                            if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
                                                loading->Hide();
                                            Introduction();
                                        })));
}

// Picks one of three openings: the recorded voice, else the spoken text, else none. Whichever it
// is, the shuffle comes after it, so the ordered picture stays in view while the introduction is
// heard.
void SlidePuzzleManager::Introduction() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    auto shuffle = engine::BindTo(this, [this] { GenerateGame(); });
    const std::optional<SoundSubtitleData> data =
        SoundSubtitleManager::Instance()->GetSubtitleData(gameData.introduction_voice_uri);
    if (data && data->audio) {
        auto* subtitles = engine::Object::FindObjectOfType<SubTitleManager>();
        if (subtitles && !data->subtitle.empty()) subtitles->StartSubTitle(data->subtitle, nullptr, -1.0f);
        return TrainerCtrl::Instance()->Talk(data->audio, shuffle);
    }
    if (gameData.tts_message.empty()) return shuffle();
    TrainerCtrl::Instance()->Talk(gameData.tts_message, gameData.voice_name, shuffle);
}

// Shuffles by walking the blank through real slides, never to an arrangement already met. Dealing
// the tiles at random would not do, as half of all arrangements of such a puzzle cannot be solved.
void SlidePuzzleManager::GenerateGame() {
    // One is added because the upper end of Range is left out: 1 and 5 draw 1 to 4. A negative
    // move count in the set becomes 0.
    const std::int32_t moves = gameData.is_auto_generate ? engine::Random::Range(kAutoMovesMin, kAutoMovesMax + 1)
                                                         : std::max(gameData.generate_move_count, 0);
    std::vector<IndexMap> seen;
    for (std::int32_t step = 0; step < moves && blankObjectSlideCardController; ++step) {
        const IndexMap now = GetIndexMap();
        // The home order is the first entry, so no shuffle move can restore it. That also keeps
        // the CheckComplete at the end of every swap from starting the ending during the shuffle.
        seen.push_back(now);
        const CellIndex blank = blankObjectSlideCardController->m_SlideCard->index;
        std::vector<engine::Ref<SlideCardController>> fresh;
        for (const CellIndex& at : Neighbours(blank)) {
            if (at.first < 0 || at.second < 0 || at.first > indexLimit() || at.second > indexLimit()) continue;
            // Each move is tried on a copy of the numbers. On a 2 x 2 board, 0 1 / 2 3 becomes 0 3
            // / 2 1 when tile 1 slides; sliding 1 back would give the first board again, so only
            // tile 0 remains for the next step.
            IndexMap after = now;
            std::swap(after[static_cast<std::size_t>(at.first)][static_cast<std::size_t>(at.second)],
                      after[static_cast<std::size_t>(blank.first)][static_cast<std::size_t>(blank.second)]);
            if (std::find(seen.begin(), seen.end(), after) == seen.end())
                fresh.push_back(
                    tableSlideCardController[static_cast<std::size_t>(at.first)][static_cast<std::size_t>(at.second)]);
        }
        // The walk can run into a dead end, and the remaining steps then pass without a move. A 2
        // x 2 board has a ring of 12 reachable arrangements, so it stands still after 11 moves.
        if (fresh.empty()) continue;
        const engine::Ref<SlideCardController>& moved =
            fresh[static_cast<std::size_t>(ActivityFrame::DrawPosition(fresh.size()))];
        // The immediate form ends within the call; a smooth slide would still be running at the
        // next step and block it.
        if (moved) moved->SwapCard(false);
    }
    StartGame();
}

void SlidePuzzleManager::StartGame() {
    tableSlideCardControllerBase = tableSlideCardController;
    // Needed even after a shuffle of zero moves, when no finished swap has opened the input since
    // Init shut it.
    SetClickAble(true);
    if (UniversalPause* pause = UniversalPause::Instance())
        pause->SetEvent(engine::BindTo(this, [this] { OnEventExit.Invoke(); }), nullptr, nullptr);
}

// The home numbers as they lie now, row by row, with -1 for a slot without a tile. Being plain
// numbers, two maps compare by arrangement alone.
SlidePuzzleManager::IndexMap SlidePuzzleManager::GetIndexMap() const {
    IndexMap map;
    for (const auto& row : tableSlideCardController) {
        std::vector<std::int32_t>& numbers = map.emplace_back();
        for (const auto& tile : row) numbers.push_back(tile && tile->m_SlideCard ? tile->m_SlideCard->no : -1);
    }
    return map;
}

// Takes the table as the truth and writes each tile's place back into its card.
void SlidePuzzleManager::ResetIndex() {
    for (std::size_t r = 0; r < tableSlideCardController.size(); ++r)
        for (std::size_t c = 0; c < tableSlideCardController[r].size(); ++c)
            if (const auto& tile = tableSlideCardController[r][c]; tile && tile->m_SlideCard)
                tile->m_SlideCard->SetIndex({static_cast<std::int32_t>(r), static_cast<std::int32_t>(c)});
}

// True only for a shared side: with the blank at (2, 2), the places (1, 2) and (2, 1) pass, while
// (1, 1) does not. Neighbours off the board do no harm here, since the blank never lies there.
bool SlidePuzzleManager::isNextToBlank(CellIndex index) const {
    if (!blankObjectSlideCardController || !blankObjectSlideCardController->m_SlideCard) return false;
    const CellIndex blank = blankObjectSlideCardController->m_SlideCard->index;
    const std::vector<CellIndex> around = Neighbours(index);
    return std::find(around.begin(), around.end(), blank) != around.end();
}

// Changes the bookkeeping only; SwapCard moves the tiles on screen. Both tiles must have a card
// and the blank must exist, which SwapCard has made sure of through isNextToBlank.
void SlidePuzzleManager::SwapIndex(SlideCardController& tile) {
    SlideCardController& blank = *blankObjectSlideCardController;
    // Both places are copied first, because the cards they come from are overwritten below.
    const CellIndex from = tile.m_SlideCard->index;
    const CellIndex to = blank.m_SlideCard->index;
    std::swap(tableSlideCardController[static_cast<std::size_t>(from.first)][static_cast<std::size_t>(from.second)],
              tableSlideCardController[static_cast<std::size_t>(to.first)][static_cast<std::size_t>(to.second)]);
    tile.m_SlideCard->SetIndex(to);
    blank.m_SlideCard->SetIndex(from);
}

void SlidePuzzleManager::CheckComplete() {
    // The tiles at home, read row by row from the top left up to the first that is not.
    std::int32_t home = 0;
    // The count so far is also the number expected next, as home numbers run row by row from 0.
    const auto atHome = [&home](const engine::Ref<SlideCardController>& tile) {
        return tile && tile->m_SlideCard && tile->m_SlideCard->no == home;
    };
    for (const auto& row : tableSlideCardController) {
        const auto firstAway = std::find_if_not(row.begin(), row.end(), [&](const auto& tile) {
            if (!atHome(tile)) return false;
            ++home;
            return true;
        });
        if (firstAway != row.end()) break;
    }
    // On a 3 x 3 board reading 0 1 2 / 4 3 5 / 6 7 8 the count stops at 3, short of 9, and play
    // goes on. Only a board with every tile at home reaches the full number.
    if (home == gameData.size * gameData.size) return ShowResult();
    ShowFinger();
    RefreshCardDirection();
}

// Gives two tiles for a blank in a corner, three at an edge and four inside. An entry may be empty
// where the table has no tile.
std::vector<engine::Ref<SlideCardController>> SlidePuzzleManager::TilesNextToBlank() const {
    std::vector<engine::Ref<SlideCardController>> tiles;
    if (!blankObjectSlideCardController) return tiles;
    for (const CellIndex& at : Neighbours(blankObjectSlideCardController->m_SlideCard->index))
        if (at.first >= 0 && at.second >= 0 && at.first <= indexLimit() && at.second <= indexLimit())
            tiles.push_back(
                tableSlideCardController[static_cast<std::size_t>(at.first)][static_cast<std::size_t>(at.second)]);
    return tiles;
}

// Puts a pointing finger on each tile that can slide. It only switches fingers on, so those of the
// last turn must have been hidden by ClearFinger: going from four hints to two would otherwise
// leave two old ones showing.
void SlidePuzzleManager::ShowFinger() {
    if (!fingerParent) return;
    const std::vector<engine::Ref<SlideCardController>> tiles = TilesNextToBlank();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        engine::GameObject* finger = nullptr;
        // Children of fingerParent are used again before new ones are made, so the fingers do not
        // pile up from slide to slide.
        if (static_cast<std::int32_t>(i) < fingerParent->childCount()) {
            finger = fingerParent->GetChild(static_cast<std::int32_t>(i))->gameObject();
            finger->SetActive(true);
        } else if (Effect2DManager::Instance()->Effect2D.contains(EffectKey::FingerPoint)) {
            finger = engine::Object::Instantiate(Effect2DManager::Instance()->GetEffect2D(EffectKey::FingerPoint),
                                                 fingerParent.get());
        }
        // World positions, since the fingers and the tiles hang under different parents.
        if (finger) finger->transform()->position(tiles[i]->transform()->position());
    }
}

void SlidePuzzleManager::ClearFinger() {
    if (!fingerParent) return;
    for (std::int32_t i = 0; i < fingerParent->childCount(); ++i)
        fingerParent->GetChild(i)->gameObject()->SetActive(false);
}

// Covers the whole board, not just the blank's neighbours: the tiles it has moved away from must
// drop their old direction.
void SlidePuzzleManager::RefreshCardDirection() {
    for (const auto& row : tableSlideCardController)
        for (const auto& tile : row)
            if (tile) tile->RefreshCardMoveDirection();
}

// Switches the raycaster that delivers the touches, which shuts or opens all tiles at once without
// visiting them.
void SlidePuzzleManager::SetClickAble(bool clickAble) {
    if (inputSwitch) inputSwitch->enabled(clickAble);
}

void SlidePuzzleManager::SetMainBackground(std::shared_ptr<engine::Sprite> sprite) {
    if (mainBackground) mainBackground->sprite(std::move(sprite));
}

void SlidePuzzleManager::ShowResult() {
    engine::Debug::Log("Complete");
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
    // The last swap opened the input just before its check, so it has to be shut again for the
    // ending.
    SetClickAble(false);
    // The tiles are now in child order again, so the layout keeps them where they are.
    if (gridLayout) gridLayout->enabled(true);
    for (const auto& row : tableSlideCardController)
        for (const auto& tile : row)
            if (tile && tile->m_Image) tile->m_Image->color(whiteClear);
    if (!blankObjectSlideCardController) return;
    // The missing piece appears first; the closing animation waits until the picture is whole.
    blankObjectSlideCardController->ShowImage(engine::BindTo(this, [this] {
        if (gridAnimator) gridAnimator->SetTrigger("OnEnd");
    }));
}

void SlidePuzzleManager::EndEffect() {
    engine::Debug::Log("EndEffect");
    if (particle) particle->Play();
    // Set before the fade starts, so that the whole picture is already there as the tiles
    // disappear.
    if (baseImage) {
        baseImage->sprite(m_Image ? m_Image->sprite() : nullptr);
        baseImage->color(engine::Color::white());
    }
    StartCoroutine(ActivityFrame::Fade(kFadeSeconds,
                                       engine::BindTo(this,
                                                      [this](float t) {
                                                          // The progress runs from 0 to 1 and the opacity
                                                          // against it: at 0.25 the tiles still have 0.75.
                                                          if (gridGroup) gridGroup->alpha(1.0f - t);
                                                      }),
                                       engine::BindTo(this, [this] { SayWord(); })));
}

// Prefers the recorded word to the spoken text. With neither, the finished picture simply stays
// for the silent wait.
void SlidePuzzleManager::SayWord() {
    const SlideCardData& card = *gameData.card;
    float wait = kSilentWordSeconds;
    if (std::shared_ptr<engine::AudioClip> clip = Clip(card.sound_uri)) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(clip);
        // A recording tells its own length, so completion is reported when the word has ended and
        // does not cut it off.
        wait = clip->length();
    } else if (!card.tts_message.empty()) {
        TtsManager::Instance()->Speak(card.tts_message, card.voice_name, nullptr);
        wait = kSpokenWordSeconds;
    }
    StartCoroutine(ActivityFrame::After(wait, engine::BindTo(this, [this] { OnEventComplete.Invoke(); })));
}

void SlidePuzzleManager::OnDestroy() { Singleton<SlidePuzzleManager>::OnDestroy(); }

} // namespace SlidePuzzle

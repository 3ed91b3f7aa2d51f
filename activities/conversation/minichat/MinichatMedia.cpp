// The media of a script: its talk sounds, background and music before it
// starts, and each node's pictures, card faces and items ahead of its turn.
// A medium that cannot be fetched counts as arrived: the node plays without it.
#include "activities/conversation/minichat/MinichatManager.h"

#include "learning/video/SoundSubtitleManager.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/UIExtension.h"
#include "foundation/utility/TextColor.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <unordered_set>

using MinichatContentData::IsRemote;
using MinichatContentData::Node;
using MinichatContentData::NodeType;

namespace {

constexpr int kTalkSoundTries = 15;
constexpr int kTalkSoundTimeOut = 60;
// Item sounds use these two values as well as the script's music, so a change affects both.
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;

// Counts the media one node waits for; the last arrival runs `ready`.
struct Arrivals {
    int pending = 1; // the fetching step itself, until every fetch has been started
    std::function<void()> ready;

    // Each returned function must be called exactly once, whether its fetch succeeds or fails.
    // With two fetches pending goes 1, 2, 3; a fetch that ends at once only takes it back by one,
    // and the starting count keeps ready from running before the second is started. The returned
    // functions share ownership of the counter, which lives until the last of them is gone.
    static std::function<void()> Expect(const std::shared_ptr<Arrivals>& arrivals) {
        ++arrivals->pending;
        return [arrivals] { Arrive(arrivals); };
    }
    static void Arrive(const std::shared_ptr<Arrivals>& arrivals) {
        if (--arrivals->pending == 0 && arrivals->ready) arrivals->ready();
    }
};

} // namespace

// Works in two stages: the subtitles of all addresses are loaded first, then the clips the game
// does not hold yet. An address used by several nodes is listed once, and blank ones are left out.
void MinichatManager::LoadTalkSounds(std::uint64_t run) {
    std::vector<std::string> addresses;
    std::unordered_set<std::string> listed;
    for (const Node& node : currentMinichatGameSetting.node_list)
        if (!engine::Trim(node.audio_uri).empty() && listed.insert(node.audio_uri).second)
            addresses.push_back(node.audio_uri);
    const auto ready = engine::BindTo(this, [this, run] {
        if (run != run_) return;
        scriptMedia_.talk = true;
        OnScriptMediaReady(run);
    });
    if (addresses.empty()) return ready();
    SoundSubtitleManager::Instance()->LoadSoundSubtitle(
        addresses, engine::BindTo(this, [this, run, addresses, ready] {
            if (run != run_) return;
            auto arrivals = std::make_shared<Arrivals>();
            arrivals->ready = ready;
            for (const std::string& uri : addresses) {
                // An empty entry counts as present too, so a talk sound that failed in one script
                // is not asked for again in the next.
                if (soundDict.contains(uri)) continue;
                const auto arrived = Arrivals::Expect(arrivals);
                // There is no run check here: a clip that comes late is still worth keeping, since
                // soundDict serves the whole game. The check in ready keeps it from advancing a
                // later script.
                const auto keep = engine::BindTo(this, [this, uri, arrived](std::shared_ptr<engine::AudioClip> clip) {
                    if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(uri, clip);
                    // A sound that never came leaves an empty entry: the node goes on without it.
                    if (!soundDict.contains(uri) || clip) soundDict.insert_or_assign(uri, clip);
                    arrived();
                });
                if (IsRemote(uri))
                    Quor::Services::LoadAudioClipParseTypeAsync(uri, kTalkSoundTries, kTalkSoundTimeOut, keep);
                else keep(nullptr);
            }
            // Gives up the starting count. When soundDict already holds all the addresses, pending
            // goes from 1 to 0 here and ready runs at once.
            Arrivals::Arrive(arrivals);
        }));
}

void MinichatManager::LoadBackground(std::uint64_t run) {
    const auto ready = engine::BindTo(this, [this, run] {
        if (run != run_) return;
        scriptMedia_.background = true;
        OnScriptMediaReady(run);
    });
    const std::string uri = currentMinichatGameSetting.background_uri;
    // Without a remote address nothing is fetched and the picture on screen stays as it is.
    if ((uri.empty() && currentMinichatGameSetting.bgm_uri.empty()) || !IsRemote(uri)) return ready();
    LoadPicture(uri, std::nullopt, engine::BindTo(this, [this, uri, ready] {
                    ShowBackground(uri);
                    ready();
                }));
}

void MinichatManager::LoadMusic(std::uint64_t run) {
    const auto ready = engine::BindTo(this, [this, run](std::shared_ptr<engine::AudioClip> clip) {
        if (run != run_) return;
        // BGM must be set before the flag is raised, because OnScriptMediaReady may go straight on
        // to StartScript, which reads it. A null clip is a valid result and leads to the default
        // music.
        BGM = std::move(clip);
        scriptMedia_.music = true;
        OnScriptMediaReady(run);
    });
    const std::string uri = currentMinichatGameSetting.bgm_uri;
    if (!IsRemote(uri)) return ready(nullptr);
    Quor::Services::LoadAudioClipAsync(uri, engine::AudioType::MPEG, kMusicTries, kMusicTimeOut, ready);
}

void MinichatManager::ShowBackground(const std::string& uri) {
    const auto found = ImageDict.find(uri);
    // A picture that failed to load has no entry in ImageDict, so the former background stays.
    if (!Background || found == ImageDict.end() || !found->second) return;
    Background->sprite(found->second);
    // The picture covers the whole screen at its own width-to-height ratio.
    auto* fitter = Background->GetComponent<engine::AspectRatioFitter>();
    // Added on first use and found again afterwards; the ratio is set for each picture because it
    // differs between them.
    if (!fitter) fitter = Background->gameObject()->AddComponent<engine::AspectRatioFitter>();
    fitter->aspectMode(engine::AspectRatioFitter::AspectMode::EnvelopeParent);
    fitter->aspectRatio(Quor::UIExtension::GetRatio(found->second.get()));
}

void MinichatManager::DownloadNextNode(const Node* node) { DownloadNextNodes({node}); }

void MinichatManager::DownloadNextNodes(std::vector<const Node*> nodes) {
    // The nodes after an Answer are fetched while its question plays, and answers may follow
    // answers: a work list of the nodes still to look at, the next one last.
    std::ranges::reverse(nodes);
    // Mirrors nextload as a set, so a node reached by several answers is listed and waited for
    // once.
    std::unordered_set<std::string> listed(nextload.begin(), nextload.end());
    while (!nodes.empty()) {
        const Node* node = nodes.back();
        nodes.pop_back();
        // Goto names without a node come in as null and are passed over, as are nodes whose media
        // are already there.
        if (!node || loaded.contains(node->node_name)) continue;
        if (listed.insert(node->node_name).second) nextload.push_back(node->node_name);
        // A node already on its way is only waited for.
        if (!fetching_.insert(node->node_name).second) continue;
        FetchNodeMedia(*node);
        // Looking ahead goes past Answer nodes alone; what follows another kind of node is fetched
        // when that node itself is played.
        if (node->type != NodeType::Answer) continue;
        // Pushed from last to first because the list is taken from its end: for X, Y the push
        // order is Y, X and X is looked at next. Names already listed are not pushed, so answers
        // that lead back to each other do not keep the loop going.
        for (auto next = node->goto_node.rbegin(); next != node->goto_node.rend(); ++next)
            if (!listed.contains(*next)) nodes.push_back(FindInScript(*next));
    }
}

void MinichatManager::FetchNodeMedia(const Node& node) {
    const std::string name = node.node_name;
    engine::Debug::Log(TextColor::LoadingColorLog(name));
    const std::uint64_t run = run_;
    auto arrivals = std::make_shared<Arrivals>();
    arrivals->ready = engine::BindTo(this, [this, run, name] {
        // Another script may have a node of the same name, so a late arrival from an earlier run
        // must not mark it as loaded.
        if (run != run_ || !loaded.insert(name).second) return;
        engine::Debug::Log(TextColor::LoadedColorLog(name));
    });
    // An Answer has nothing to fetch and joins loaded before this call returns.
    if (node.type == NodeType::Answer) return Arrivals::Arrive(arrivals);
    if (node.type == NodeType::ImageNode || node.type == NodeType::ImagePopup) {
        const std::size_t count = node.image_uri.size();
        // Both lists get their full size before any face is asked for, because LoadCardFace writes
        // to its slot by index straight away.
        BackCardList.insert_or_assign(name, std::vector<Sprite>(count));
        FrontCardList.insert_or_assign(name, std::vector<Sprite>(count));
        for (std::size_t i = 0; i < count; ++i) {
            // The lists beside image_uri may be shorter: a missing flag means a plain picture, and
            // a sheet without data gets a default TapSpriteSheet.
            const bool sheet = i < node.is_sprite_sheet.size() && node.is_sprite_sheet[i];
            const std::string& uri = node.image_uri[i];
            if (IsRemote(uri))
                LoadPicture(uri,
                            sheet ? std::optional(i < node.sprite_sheet_data.size() ? node.sprite_sheet_data[i]
                                                                                    : TapSpriteSheet{})
                                  : std::nullopt,
                            Arrivals::Expect(arrivals));
            // Sprite sheets have no card faces, so their slots in both lists stay empty.
            if (sheet) continue;
            // A face list that is too short gives an empty address instead of a read past its end.
            const auto entry = [](const std::vector<std::string>& faces, std::size_t at) {
                return at < faces.size() ? faces[at] : std::string();
            };
            LoadCardFace(entry(node.back_img_uri, i), true, name, i, Arrivals::Expect(arrivals));
            LoadCardFace(entry(node.front_img_uri, i), false, name, i, Arrivals::Expect(arrivals));
        }
    }
    if (IsRemote(node.background_uri)) LoadPicture(node.background_uri, std::nullopt, Arrivals::Expect(arrivals));
    if (node.type == NodeType::ItemNode || node.type == NodeType::CorrectCardNode) {
        for (const MinichatContentData::Item& item : node.item) {
            if (IsRemote(item.image_uri))
                LoadPicture(item.image_uri, item.is_sprite_sheet ? std::optional(item.sprite_sheet_data) : std::nullopt,
                            Arrivals::Expect(arrivals));
            if (IsRemote(item.sound_uri)) LoadItemSound(item.sound_uri, Arrivals::Expect(arrivals));
        }
    }
    // A popup with one plain remote picture and its two faces has raised pending from 1 to 4.
    // Should all three be done already, this call brings it to 0 and marks the node as loaded;
    // otherwise the last arrival does.
    Arrivals::Arrive(arrivals);
}

void MinichatManager::LoadPicture(const std::string& uri, std::optional<TapSpriteSheet> sheet, Callback done) {
    // Whole and sliced pictures are kept apart, so one address used both ways is fetched for each.
    // A failed picture leaves no entry, and a later request tries again.
    if (sheet ? sheetDict.contains(uri) : ImageDict.contains(uri)) return done();
    DownloadFuntion::Instance()->LoadSprite(
        uri, engine::BindTo(this, [this, uri, sheet, done](std::shared_ptr<engine::Sprite> picture) {
            if (picture) {
                if (sheet)
                    sheetDict.insert_or_assign(uri, SpriteSlice::Slice(*picture, sheet->column, sheet->row, 0, 0, 0));
                else ImageDict.insert_or_assign(uri, picture);
            }
            done();
        }));
}

// The default goes into the slot first, so the card has a face while the fetch runs. The node's
// lists must already be longer than index; FetchNodeMedia sees to that.
void MinichatManager::LoadCardFace(const std::string& uri, bool back, const std::string& name, std::size_t index,
                                   Callback done) {
    (back ? BackCardList : FrontCardList)[name][index] = back ? defaultCardBack : defaultCardFront;
    if (!IsRemote(uri)) return done();
    DownloadFuntion::Instance()->LoadSprite(
        uri, engine::BindTo(this, [this, back, name, index, done](std::shared_ptr<engine::Sprite> face) {
            // A face that does not come leaves the scene's default in its place.
            if (face) {
                // Looked up again on arrival, because a later node of the same name may have
                // replaced the list with a shorter one: index 2 is dropped when the list now has 1
                // entry.
                std::vector<Sprite>& faces = (back ? BackCardList : FrontCardList)[name];
                if (index < faces.size()) faces[index] = face;
            }
            done();
        }));
}

void MinichatManager::LoadItemSound(const std::string& uri, Callback done) {
    if (soundDict.contains(uri)) return done();
    Quor::Services::LoadAudioClipAsync(uri, engine::AudioType::MPEG, kMusicTries, kMusicTimeOut,
                                       engine::BindTo(this, [this, uri, done](std::shared_ptr<engine::AudioClip> clip) {
                                           // Unlike a failed talk sound, a failed item sound
                                           // leaves no entry, so the next node that needs it
                                           // fetches it again.
                                           if (clip) soundDict.insert_or_assign(uri, clip);
                                           done();
                                       }));
}

#pragma once
#include "foundation/core/SingletonC.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/Task.h"
#include "engine/json/JsonMapping.h"
#include "engine/json/OrderedMap.h"
#include "engine/media/AudioClip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zerezore3V {

// The characters' stock lines of "Config/BubbleConfig": each message has English variants, a
// variant may carry a recording for some characters. A line plays with its recording when the
// character has one, else in the character's synthesised voice; one line at a time.
class MessageResources : public SingletonC<MessageResources> {
public:
    static constexpr const char* kConfig = "Config/BubbleConfig";

    struct Sound {
        CharacterType type = CharacterType::Pira;
        std::string path; // a built-in audio clip; empty: no recording
    };
    struct Data {
        std::string txt;
        std::vector<Sound> sounds;
    };
    struct Message {
        std::string id;
        std::vector<Data> engs;
        std::vector<Data> chis;
    };

    std::vector<Message> messages;
    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>> audioList;

    // A variant of the key's message: one with a recording for the type where there is any, else
    // any; nothing (logged when the key is unknown) without the key or without English variants.
    std::optional<Data> GetDatasByKey(const std::string& key, CharacterType type) const;
    bool Available(const std::string& key, CharacterType type) const { return GetDatasByKey(key, type).has_value(); }
    // `callback` runs when the line has ended, or at once when nothing plays (no line, or one
    // already playing).
    void Play(const std::optional<Data>& data, CharacterType type, std::function<void()> callback);
    void Reset() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

protected:
    void Initial() override;

private:
    std::shared_ptr<engine::AudioClip> Recording(const std::string& path);
    engine::Task<void> EndAfter(int milliseconds, std::function<void()> callback);

    bool isPlaying = false;
};

ENGINE_JSON(MessageResources::Sound, type, path)
ENGINE_JSON(MessageResources::Data, txt, sounds)
ENGINE_JSON(MessageResources::Message, id, engs, chis)

} // namespace Zerezore3V

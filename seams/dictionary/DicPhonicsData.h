#pragma once
#include "seams/activities/TapSpriteSheet.h"
#include "seams/dictionary/DicPhoniceWordData.h"
#include "seams/dictionary/SharedValue.h"

#include "engine/json/JsonMapping.h"

#include <string>
#include <vector>

// One word of the phonic word lists: its picture (optionally a sprite sheet),
// its recorded sound and sound effects, its phonic parts and how long the
// child has to say it. A quiz entry is a word the child names from its picture;
// it shares its source's sprite sheet and parts.
struct DicPhonicsData {
    std::string _id;
    std::string word;
    std::string voice_name;
    std::string img_uri;
    bool is_Sprite_Sheet = false;
    SharedValue<TapSpriteSheet> sprite_sheet_data;
    std::string soundUri;
    std::string sound_sfx_uri;
    std::string start_word_sfx_uri;
    SharedList<DicPhoniceWordData> phonicSound;
    std::string word_ch;
    std::string mic_duration; // seconds, as decimal text
    bool quizMode = false;

    const std::string& GetWord() const { return word; }

    // This entry becomes the quiz entry of `source`: its id is "quiz_" and the
    // source's id, its word, picture and sounds copies of the source's, its
    // sprite sheet and part list the source's own, and quizMode is set.
    void SetUpQuiz(const DicPhonicsData& source) {
        _id = "quiz_" + source._id;
        word = source.word;
        voice_name = source.voice_name;
        img_uri = source.img_uri;
        is_Sprite_Sheet = source.is_Sprite_Sheet;
        sprite_sheet_data.ShareWith(source.sprite_sheet_data);
        soundUri = source.soundUri;
        sound_sfx_uri = source.sound_sfx_uri;
        start_word_sfx_uri = source.start_word_sfx_uri;
        phonicSound.ShareWith(source.phonicSound);
        word_ch = source.word_ch;
        mic_duration = source.mic_duration;
        quizMode = true;
    }

    // The media of a game that shows the entry only as a picture: the picture
    // alone, also when it is empty.
    std::vector<std::string> GetURI() const { return {img_uri}; }

    // Every medium of the entry, empty ones dropped: the word's sound, start
    // sound, effect sound and picture, then each part's sound, suggestion
    // sound and suggestion video.
    std::vector<std::string> GetURIAll() const {
        std::vector<std::string> links{soundUri, start_word_sfx_uri, sound_sfx_uri, img_uri};
        for (const DicPhoniceWordData& phonic : phonicSound) {
            links.push_back(phonic.soundUri);
            links.push_back(phonic.suggest_sound_uri);
            links.push_back(phonic.suggest_video_uri);
        }
        std::erase_if(links, [](const std::string& link) { return link.empty(); });
        return links;
    }
};
// The JSON keys of the entry; the shared fields are read and written as the
// values they hold.
template <typename Self, typename Visitor>
requires std::is_same_v<std::remove_const_t<Self>, DicPhonicsData>
inline void EngineJsonVisit(Self& self, Visitor&& visit) {
    visit("_id", self._id);
    visit("word", self.word);
    visit("voice_name", self.voice_name);
    visit("img_uri", self.img_uri);
    visit("is_Sprite_Sheet", self.is_Sprite_Sheet);
    visit("sprite_sheet_data", self.sprite_sheet_data.get());
    visit("soundUri", self.soundUri);
    visit("sound_sfx_uri", self.sound_sfx_uri);
    visit("start_word_sfx_uri", self.start_word_sfx_uri);
    visit("phonicSound", self.phonicSound.get());
    visit("word_ch", self.word_ch);
    visit("mic_duration", self.mic_duration);
    visit("quizMode", self.quizMode);
}

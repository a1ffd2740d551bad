#pragma once

#include <array>

#include "play/words/keyword_base.h"

// Three rows of three entries.
class KeywordPage final : public KSRecycler {
public:
    static constexpr char kTemplate[] = "KeywordPage";
    static constexpr int WIDTH = 3, HEIGHT = 3;

    static KeywordPage& Create(int page, SceneObject& parent);
    // The entries are the board's to hand back.
    void Release() override;

    SceneObject& Root() const { return *keywordsRoot; }
    int Page() const { return page; }
    const std::vector<Handle<KeywordBase>>& Keywords() const { return keywords; }
    std::optional<size_t> IndexOf(const KeywordBase& entry) const;
    bool Contains(const KeywordBase& entry) const { return IndexOf(entry).has_value(); }
    bool IsAllMarked() const;

    // An entry stays where it is in the world until UpdatePosition.
    void Add(KeywordBase& entry) { Insert(keywords.size(), entry); }
    void Insert(size_t index, KeywordBase& entry);
    void Remove(const KeywordBase& entry);
    KeywordBase& GetKeywordWithRemove(size_t index);
    // The first unfound entry, if there is one.
    KeywordBase* GetMovableKeywordWithRemove();

    // Puts each entry on its slot; long ones get the room that their neighbours can spare.
    void UpdatePosition();
    Sequence PlayStartAnimation();

    Handle<SceneObject> keywordsRoot;
    std::array<float, WIDTH> keywordPosX{};
    std::array<float, HEIGHT> keywordPosY{};
    float keywordPosZ = 0;
    float rowWidth = 0;

private:
    std::vector<Handle<KeywordBase>> keywords;
    int page = 0;
};

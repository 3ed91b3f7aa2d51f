#pragma once

class MKTPanel;
class NavTest;
class TopicSelectPanel;

namespace engine {
class Transform;
}

// Object trees of the islands row, the marketing strip and the topic
// selection, for the home scene's builder. Each is made under `parent` and
// wakes with it, so callers may still set fields.
namespace IslandsBuilders {

// A horizontal row of full-view islands filled from the home data; each
// island's checkpoints are buttons with a title, a percent text, an island
// image, an effect and a picture bubble.
NavTest* BuildIslands(engine::Transform* parent);
// A horizontal strip of full-view marketing pictures and the panel that fetches them.
MKTPanel* BuildMarketingStrip(engine::Transform* parent);
// The topic picker: the topic list (whose group rows become topic cells), the
// page dots, the divider line and the page buttons. Topic lists made after
// this set their group rows up as topic cells.
TopicSelectPanel* BuildTopicSelectPanel(engine::Transform* parent);

} // namespace IslandsBuilders

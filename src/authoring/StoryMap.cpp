/*
 * Draws an explored story as a directed Graphviz graph and renders it to an SVG file. Scenes,
 * meaning label rows, become boxes; the segments' rows become edges between them, and each route's
 * end becomes a small shape or a dashed edge to the scene where it merged. TMapBuilder first
 * creates the label nodes, then walks the segments while noting the scene each one ends in, and
 * last hangs the route ends on those scenes. WriteStoryMap lays out and renders the finished
 * graph.
 */
#include "authoring/StoryMap.h"

#include <graphviz/gvc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>

namespace {
// Graphviz's C interface takes writable strings that it does not change.
char* C(const std::string& text) { return const_cast<char*>(text.c_str()); }

// A label as Graphviz reads one: a backslash starts an escape.
std::string Escaped(const std::string& text) {
  // Doubles each backslash, so that a text holding \N shows those two characters instead of the
  // node's name. Real line breaks pass unchanged.
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += '\\';
    out += c;
  }
  return out;
}

struct TEndLook {
  const char* caption;
  const char* shape;
  const char* colour;
};

TEndLook LookOf(TSegmentEnd end, bool explored) {
  // An unexplored route is shown as not played, whatever its end value says.
  if (!explored)
    return {"not played", "plaintext", "grey40"};
  switch (end) {
  case TSegmentEnd::Ended:
    return {"end", "doublecircle", "darkgreen"};
  case TSegmentEnd::Stopped:
    return {"stop", "circle", "darkorange"};
  case TSegmentEnd::Error:
    return {"error", "octagon", "red"};
  case TSegmentEnd::DeadEnd:
    return {"dead end", "invtriangle", "red"};
  case TSegmentEnd::Loop:
    return {"loop", "invhouse", "red"};
  default:
    return {"", "point", "black"};
  }
}

class TMapBuilder {
public:
  TMapBuilder(const TExploreRun& run, const TExploreReport& report) : run_(run), report_(report) {
    graph_ = agopen(C("story"), Agdirected, nullptr);
    // agattr on the root graph declares an attribute with its default. agset fails on an
    // undeclared name, so an attribute set anywhere below needs its declaration here.
    agattr(graph_, AGRAPH, C("rankdir"), C("TB"));
    agattr(graph_, AGRAPH, C("bgcolor"), C("white"));
    for (const char* kind : {"fontname"}) {
      agattr(graph_, AGNODE, C(kind), C("IPAGothic"));
      agattr(graph_, AGEDGE, C(kind), C("IPAGothic"));
    }
    agattr(graph_, AGNODE, C("shape"), C("box"));
    agattr(graph_, AGNODE, C("style"), C("rounded,filled"));
    agattr(graph_, AGNODE, C("fillcolor"), C("white"));
    agattr(graph_, AGNODE, C("color"), C("black"));
    agattr(graph_, AGNODE, C("fontcolor"), C("black"));
    agattr(graph_, AGNODE, C("id"), C(""));
    agattr(graph_, AGNODE, C("label"), C("\\N"));
    agattr(graph_, AGEDGE, C("label"), C(""));
    agattr(graph_, AGEDGE, C("style"), C("solid"));
    agattr(graph_, AGEDGE, C("color"), C("black"));
  }
  ~TMapBuilder() { agclose(graph_); }

  void Build();
  Agraph_t* Graph() { return graph_; }

private:
  const TExploreRun& run_;
  const TExploreReport& report_;
  Agraph_t* graph_;
  // The graph is not strict, so agedge would add a parallel edge at every call; this set keeps one
  // for each from, to and caption. The style is not part of the key: the first style drawn stays.
  std::set<std::tuple<Agnode_t*, Agnode_t*, std::string>> edges_;
  // The largest number of pages one segment showed in a scene, keyed by the label's address. Build
  // looks it up with pointers into run_.tables.labels, so that vector must not change meanwhile.
  std::map<const TStoryLabel*, int> pages_;

  Agnode_t* Scene(const TRowRef& row);
  Agnode_t* SceneNode(const TStoryLabel* label);
  void Edge(Agnode_t* from, Agnode_t* to, const std::string& caption, const char* style);
  Agnode_t* Walk(const TSegment& s, Agnode_t* from, std::string caption);
  void AddEnd(const TRoute& route, Agnode_t* from);
};

Agnode_t* TMapBuilder::SceneNode(const TStoryLabel* label) {
  // A row without a label above it has no scene of its own and belongs to the "start" node.
  if (!label) {
    Agnode_t* start = agnode(graph_, C("start"), 1);
    agset(start, C("label"), C("start"));
    agset(start, C("shape"), C("ellipse"));
    return start;
  }
  const std::string id = SceneElementId(label->table, label->seq_no);
  // With the create flag set, agnode returns the existing node of that name, so repeated calls for
  // one label give the same node.
  return agnode(graph_, C(id), 1);
}

Agnode_t* TMapBuilder::Scene(const TRowRef& row) {
  return SceneNode(run_.tables.SceneOf(row.table, row.seq_no));
}

void TMapBuilder::Edge(Agnode_t* from, Agnode_t* to, const std::string& caption,
                       const char* style) {
  if (!edges_.insert({from, to, caption}).second)
    return;
  Agedge_t* e = agedge(graph_, from, to, nullptr, 1);
  agset(e, C("label"), C(Escaped(caption)));
  agset(e, C("style"), C(style));
}

// Follows a segment's rows from scene to scene; returns the scene it ends in.
Agnode_t* TMapBuilder::Walk(const TSegment& s, Agnode_t* from, std::string caption) {
  Agnode_t* at = from;
  for (const TRowRef& r : s.rows) {
    Agnode_t* next = Scene(r);
    // Rows that stay in the scene draw nothing, unless a choice caption is still waiting. From
    // scene A with the caption "Go", rows in A, A, B give a loop A to A captioned "Go", then a
    // plain edge A to B. A segment without rows draws no edge and returns its starting scene.
    if (next == at && caption.empty())
      continue;
    Edge(at, next, caption, "solid");
    caption.clear();
    at = next;
  }
  return at;
}

void TMapBuilder::AddEnd(const TRoute& route, Agnode_t* from) {
  // A merged route has no end of its own: the dashed edge leads to the scene of the row where it
  // met an earlier one.
  if (route.end == TSegmentEnd::Merged && route.explored) {
    Edge(from, Scene(route.at), "", "dashed");
    return;
  }
  const TEndLook look = LookOf(route.end, route.explored);
  // The name is built from the route's path, so the end shapes are separate nodes even where
  // several routes end in the same scene.
  Agnode_t* end = agnode(graph_, C("end-" + RouteName(route.path)), 1);
  agset(end, C("label"), C(look.caption));
  agset(end, C("shape"), C(look.shape));
  agset(end, C("color"), C(look.colour));
  agset(end, C("fontcolor"), C(look.colour));
  agset(end, C("fillcolor"), C("white"));
  Edge(from, end, "", route.explored ? "solid" : "dotted");
}

void TMapBuilder::Build() {
  std::set<TRowRef> covered;
  for (const TSegment& s : run_.segments) {
    covered.insert(s.rows.begin(), s.rows.end());
    std::map<const TStoryLabel*, int> inSegment;
    for (const TRowRef& r : s.pageRows)
      ++inSegment[run_.tables.SceneOf(r.table, r.seq_no)];
    // The maximum over the segments, not the sum: 2 pages in one segment and 3 in another count as
    // 3, so a scene replayed on several routes is not inflated.
    for (const auto& [label, n] : inSegment)
      pages_[label] = std::max(pages_[label], n);
  }
  std::set<std::string> entered;
  for (const TRowRef& r : covered)
    entered.insert(r.table);
  for (const TStoryLabel& l : run_.tables.labels) {
    // Labels of a table in which no segment ran a row are left off the map.
    if (!entered.count(l.table))
      continue;
    Agnode_t* n = SceneNode(&l);
    // A label without text is named by its place, for example "Script:1000".
    const std::string caption =
        (l.text.empty() ? l.table + ":" + std::to_string(l.seq_no) : l.text) + "\n" +
        Pages(pages_[&l]);
    agset(n, C("label"), C(Escaped(caption)));
    agset(n, C("id"), C(SceneElementId(l.table, l.seq_no)));
    if (!covered.count({l.table, l.seq_no})) {
      agset(n, C("fillcolor"), C("grey85"));
      agset(n, C("color"), C("grey60"));
      agset(n, C("fontcolor"), C("grey45"));
    }
  }
  // Each segment starts where its parent's choice was shown, on an edge captioned with it.
  std::map<std::string, Agnode_t*> endsAt;
  // The segments are sorted by path, so a parent's end is already in endsAt when its children are
  // reached.
  for (const TSegment& s : run_.segments) {
    Agnode_t* from = SceneNode(nullptr);
    std::string caption;
    if (!s.path.empty()) {
      const size_t dot = s.path.rfind('.');
      const std::string parentPath = dot == std::string::npos ? "" : s.path.substr(0, dot);
      const TSegment* parent = run_.Find(parentPath);
      // Choices count from 1 in a path and from 0 in the vector: "2.1.3" is choice index 2 of
      // parent "2.1", and "3" is index 2 of the root segment, whose path is empty.
      const size_t choice = std::stoul(s.path.substr(dot == std::string::npos ? 0 : dot + 1)) - 1;
      if (parent) {
        from = endsAt.count(parentPath) ? endsAt[parentPath] : Scene(parent->at);
        if (choice < parent->choices.size())
          caption = parent->choices[choice].text;
      }
    }
    endsAt[s.path] = Walk(s, from, caption);
  }
  for (const TRoute& r : report_.routes) {
    // A route without a segment of its own, such as one never played, hangs from the last segment
    // of its chain. If that has no known end either, nothing is drawn for the route.
    Agnode_t* from = endsAt.count(r.path) ? endsAt[r.path] : nullptr;
    if (!from && !r.chain.empty())
      from = endsAt[r.chain.back()->path];
    if (from)
      AddEnd(r, from);
  }
}
} // namespace

void WriteStoryMap(const TExploreRun& run, const TExploreReport& report, const std::string& file) {
  std::unique_ptr<GVC_t, int (*)(GVC_t*)> context(gvContext(), gvFreeContext);
  // Declared after the context, so the graph is closed before the context is freed.
  TMapBuilder map(run, report);
  map.Build();
  if (gvLayout(context.get(), map.Graph(), "dot") != 0)
    throw std::runtime_error("the story map could not be laid out");
  const int rendered = gvRenderFilename(context.get(), map.Graph(), "svg", file.c_str());
  // The layout is freed before the result is tested, so that a failed rendering releases it too.
  gvFreeLayout(context.get(), map.Graph());
  if (rendered != 0)
    throw std::runtime_error("cannot write the story map to " + file);
}

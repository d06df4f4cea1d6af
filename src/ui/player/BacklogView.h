#pragma once
// TBacklogView: the backlog drawn over the game screen — the pages read so far, newest at the
// bottom, each line in its window's colour and size, the choice taken marked. The wheel and the
// arrow, page, Home and End keys scroll; a right click, Esc, or the wheel turned down past the
// end closes it. When voices may be replayed, a voiced line carries a small note mark in the
// margin and the hand cursor, and a left click on it asks for its voice.

#include <optional>

#include <QFont>
#include <QWidget>

#include "shell/Backlog.h"

class TBacklogView : public QWidget {
  Q_OBJECT
public:
  /// Covers `area` of `screen` with the pages of `log` (copied), scrolled to the newest;
  /// `replayVoices` offers the voices of voiced lines.
  TBacklogView(QWidget* screen, const QRect& area, const TBacklog& log, bool replayVoices);

  /// How far the view is scrolled up from the newest line, in pixels; 0 at the end.
  int ScrollUp() const { return scrollUp_; }
  int MaxScrollUp() const { return maxScrollUp_; }
  /// The laid-out lines, top to bottom: what a test can check without reading pixels.
  struct TItem {
    QRect rect;
    QString text;
    QColor colour;
    int pixelSize;
    bool choice, taken;
    std::optional<TWaveSource> voice; // offered for replay
  };
  const std::vector<TItem>& Items() const { return items_; }

signals:
  void closed();
  /// A voiced line was clicked.
  void voiceRequested(const TWaveSource& voice);

protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  void Layout(const TBacklog& log);
  void ScrollBy(int pixels); // positive: up, toward older pages
  void Close();
  int Shift() const; // from layout to view coordinates
  const TItem* VoicedItemAt(const QPoint& at) const;

  bool replayVoices_;
  QFont base_;
  std::vector<TItem> items_;
  std::vector<int> pageRules_; // y of the rule above each page but the first
  int contentHeight_ = 0;
  int scrollUp_ = 0;
  int maxScrollUp_ = 0;
  int wheelRest_ = 0;
};

#pragma once
// A throw-away XDG config folder: $XDG_CONFIG_HOME points into it while the object lives.

#include <QByteArray>
#include <QTemporaryDir>

class TConfigFolder {
public:
  TConfigFolder() : saved_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
  }
  ~TConfigFolder() { qputenv("XDG_CONFIG_HOME", saved_); }
  QString Path() const { return dir_.path(); }

private:
  QTemporaryDir dir_;
  QByteArray saved_;
};

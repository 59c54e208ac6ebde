// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

// A theme as its file carries it: the name it registers under, the file it
// came from, and the style sheet that draws it.
struct Theme {
    QString name;
    QString resourceName;
    QString styleSheet;
};

// Parses a theme file:
//   Morvane Theme 1
//   Name: <theme name>
//   <blank line>
//   <Qt style sheet>
// Returns nothing when the text is not a valid theme.
std::optional<Theme> parseTheme(const QByteArray& contents, const QString& resourceName);

// The themes that the program carries, read from one folder (the embedded
// ":/themes" unless a test points elsewhere).
class ThemeRegistry {
  public:
    static QString embeddedFolder() { return QStringLiteral(":/themes"); }

    explicit ThemeRegistry(QString folder = embeddedFolder());

    // Reads every *.theme file of the folder and registers each valid one under
    // the name it carries. A file that fails does not stop the others; after
    // all were tried, failures raise ThemeLoadError naming their files.
    void discover();
    bool discovered() const { return discovered_; }

    // Looks a theme up by name, ignoring case.
    const Theme* find(const QString& name) const;
    QStringList names() const;

    // The theme that windows get when they are built; none means the default look.
    const Theme* active() const { return active_; }
    void setActive(const Theme* theme) { active_ = theme; }
    // Draws a window built since in the active theme. The sheet goes on the
    // finished window rather than on the application: under an application
    // sheet Qt stops controls from inheriting their parents' fonts, and the
    // window's fields take their font from their bar.
    void applyActive(QWidget* window) const;

  private:
    QString folder_;
    std::vector<Theme> themes_;
    const Theme* active_ = nullptr;
    bool discovered_ = false;
};

// Makes the named theme the active one, discovering the themes first if that
// is still pending. When no theme has that name, shows the "not found" dialog
// if asked to, keeps the default look and returns false.
bool trySetTheme(ThemeRegistry& registry, const QString& name, bool showErrorDialog);

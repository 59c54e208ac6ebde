// SPDX-License-Identifier: MIT
#include "shell/theme_registry.h"

#include "common/message_box.h"
#include "shell/startup_error.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

// Turns a folder of theme files into a list of named style sheets and keeps one of them as the
// active theme. trySetTheme drives this: it has discover() read the folder once, with parseTheme
// accepting or rejecting each file, then looks the name up and stores a pointer to the entry,
// which applyActive later reads. That pointer leads into a vector, so discovery must be over
// before a theme is made active.
constexpr QLatin1StringView themeMagic("Morvane Theme 1");

// Braces must pair up outside comments and quoted strings; a truncated or
// hand-damaged sheet would otherwise be taken by Qt with only a warning.
bool bracesBalance(QStringView sheet) {
    int depth = 0;
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const QChar c = sheet[i];
        if (c == u'/' && i + 1 < sheet.size() && sheet[i + 1] == u'*') {
            const qsizetype end = sheet.indexOf(u"*/", i + 2);
            if (end < 0)
                return false;
            i = end + 1;
        } else if (c == u'"' || c == u'\'') {
            const qsizetype end = sheet.indexOf(c, i + 1);
            if (end < 0)
                return false;
            i = end;
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}' && --depth < 0) {
            // A closing brace with none open fails at once, so "}{" is rejected although its
            // counts match.
            return false;
        }
    }
    return depth == 0;
}

} // namespace

std::optional<Theme> parseTheme(const QByteArray& contents, const QString& resourceName) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(contents);
    if (utf8.hasError())
        return std::nullopt;

    // The first empty line ends the header. Line ends must be bare LF, since CRLF text holds no
    // "\n\n".
    const qsizetype headerEnd = text.indexOf(QLatin1String("\n\n"));
    if (headerEnd < 0)
        return std::nullopt;
    const QStringList header = text.left(headerEnd).split(u'\n');
    if (header.size() != 2 || header[0] != themeMagic ||
        !header[1].startsWith(QLatin1String("Name:")))
        return std::nullopt;

    Theme theme{header[1].mid(5).trimmed(), resourceName, text.mid(headerEnd + 2).trimmed()};
    if (theme.name.isEmpty() || theme.styleSheet.isEmpty() || !bracesBalance(theme.styleSheet))
        return std::nullopt;
    return theme;
}

ThemeRegistry::ThemeRegistry(QString folder) : folder_(std::move(folder)) {}

void ThemeRegistry::discover() {
    // Set before reading, so a discovery that ends in an exception still counts as done and
    // trySetTheme does not register the same files twice.
    discovered_ = true;
    QStringList failed;
    const QDir folder(folder_);
    for (const QString& fileName :
         folder.entryList({QStringLiteral("*.theme")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(fileName));
        std::optional<Theme> theme;
        // A file that cannot be opened leaves theme empty and is listed as failed, just like one
        // that does not parse.
        if (file.open(QIODevice::ReadOnly))
            theme = parseTheme(file.readAll(), fileName);
        if (theme)
            themes_.push_back(std::move(*theme));
        else
            failed << fileName;
    }
    if (failed.size() == 1)
        throw ThemeLoadError(QStringLiteral("Unable to load style '%1'").arg(failed.front()));
    if (failed.size() > 1)
        throw ThemeLoadError(QStringLiteral("Unable to load styles: %1").arg(failed.join(u", ")));
}

// When two files carry the same name, the first in file-name order wins. The result stays valid
// only while themes_ is not changed.
const Theme* ThemeRegistry::find(const QString& name) const {
    for (const Theme& theme : themes_) {
        if (theme.name.compare(name, Qt::CaseInsensitive) == 0)
            return &theme;
    }
    return nullptr;
}

QStringList ThemeRegistry::names() const {
    QStringList names;
    for (const Theme& theme : themes_)
        names << theme.name;
    return names;
}

void ThemeRegistry::applyActive(QWidget* window) const {
    if (active_)
        window->setStyleSheet(active_->styleSheet);
}

bool trySetTheme(ThemeRegistry& registry, const QString& name, bool showErrorDialog) {
    if (!registry.discovered())
        registry.discover();
    if (const Theme* theme = registry.find(name)) {
        registry.setActive(theme);
        return true;
    }
    if (showErrorDialog) {
        const auto box =
            messageBox(QMessageBox::Critical, QStringLiteral("Error"),
                       QStringLiteral("Style '%1' not found").arg(name), BoxWords::English);
        // This box alone closes by "Close" in place of OK.
        box->setStandardButtons(QMessageBox::NoButton);
        box->addButton(QStringLiteral("&Close"), QMessageBox::RejectRole);
        box->exec();
    }
    return false;
}

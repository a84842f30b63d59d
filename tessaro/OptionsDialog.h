#pragma once
// "Options...": every choice of the trainer in one dialog. Each change is
// handed on at once, so the table shows it while the dialog is still open.
#include <QDialog>
#include <QLabel>
#include <QString>
#include <vector>

#include "tessaro_files/TessaroSettings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSlider;
class QSpinBox;

namespace tessaro {

// A game the player can choose: its settings key, its title, and whether it
// has a strategy list to tutor by (without one the exact tutor judges).
struct GameChoice {
    QString key;
    QString title;
    bool hasList = true;
    bool hasWrittenList = false;  // the written list of Jacks or Better 9/6 beside the generated ones
};

class OptionsDialog final : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(const tessaro_files::TessaroSettings& settings, const std::vector<GameChoice>& games,
                  QWidget* parent = nullptr);

    const tessaro_files::TessaroSettings& settings() const { return settings_; }

signals:
    void changed(const tessaro_files::TessaroSettings& settings);

private:
    void build(const std::vector<GameChoice>& games);
    void connectControls();
    void showHoldColour();
    void chooseHoldColour();
    void takeControls();
    // The tolerance counts whenever the exact tutor judges the game chosen.
    void enableTolerance();
    // The lists the chosen game offers, the stored one chosen.
    void offerLists();
    // What each list the game offers costs against perfect play, for the lists already made.
    void showListCosts();

    tessaro_files::TessaroSettings settings_;
    std::vector<GameChoice> games_;
    QCheckBox* animation_ = nullptr;
    QSlider* pace_ = nullptr;
    QCheckBox* autoDeal_ = nullptr;
    QSpinBox* autoDealPause_ = nullptr;
    QComboBox* bestPlay_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QPushButton* holdColour_ = nullptr;
    QSpinBox* coins_ = nullptr;
    QComboBox* game_ = nullptr;
    QComboBox* tutorMode_ = nullptr;
    QDoubleSpinBox* tolerance_ = nullptr;
    QComboBox* list_ = nullptr;
    QLabel* listCosts_ = nullptr;
};

// The three ways of showing the best play, as the dialog offers them.
enum class BestPlayShown { Always, AfterMistake, Never };
BestPlayShown bestPlayShown(const tessaro_files::TessaroSettings& settings);
void setBestPlayShown(tessaro_files::TessaroSettings& settings, BestPlayShown shown);

// outlineColor keeps colours as 0x00BBGGRR.
QColor colourFromStored(int32_t bgr);
int32_t storedFromColour(const QColor& colour);

}  // namespace tessaro

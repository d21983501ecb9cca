// Layouts and bindings of the vegetation generator pages.
#include "gui/settings/areapagewidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <thread>

namespace sylva {

namespace {

// Builds the vegetation generator pages and binds their controls to page objects through
// controls_, with one function that reads a value and one that sets it, so the page object holds
// the values and the widgets show them. The area pages share a base for mode, width and number and
// add their own groups below it. Forest detection also runs a learning on a worker thread, which
// reports through atomics that a timer reads on the GUI thread; its result is taken over once the
// worker has been joined.
QLineEdit* numberEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace

// The bindings made here capture the page by reference, so the page object has to live as long as
// the widget's controls can call them.
AreaPageWidget::AreaPageWidget(AreaPage& page, const PageEnvironment& environment, QWidget* parent)
    : PageWidget(page, environment, parent), layout_(new QVBoxLayout(this)), area_(page) {
    // Both radios share the page, not a group box, so they exclude each other.
    auto* fixedWidth = new QRadioButton(QStringLiteral("Create vegetation areas with a fixed width"), this);
    fixedWidth->setObjectName(QStringLiteral("fixedWidth"));
    auto* fixedNumber =
        new QRadioButton(QStringLiteral("Adjust width to fit an approx number of areas"), this);
    fixedNumber->setObjectName(QStringLiteral("fixedNumber"));

    auto* widthGroup = new QGroupBox(QStringLiteral("Fixed width"), this);
    auto* widthGrid = new QGridLayout(widthGroup);
    widthGrid->addWidget(fixedWidth, 0, 0, 1, 2);
    widthGrid->addWidget(helpButton(AreaPage::widthHelp), 0, 2);
    QSlider* widthSlider = makeSlider(AreaPage::widthRange, widthGroup);
    widthSlider->setObjectName(QStringLiteral("widthSlider"));
    QLineEdit* widthEdit = numberEdit(QStringLiteral("width"), widthGroup);
    widthGrid->addWidget(widthSlider, 1, 0, 1, 2);
    widthGrid->addWidget(widthEdit, 1, 2);

    auto* numberGroup = new QGroupBox(QStringLiteral("Fixed Number"), this);
    auto* numberGrid = new QGridLayout(numberGroup);
    numberGrid->addWidget(fixedNumber, 0, 0, 1, 2);
    numberGrid->addWidget(helpButton(AreaPage::numberHelp), 0, 2);
    QSlider* numberSlider = makeSlider(AreaPage::numberRange, numberGroup);
    numberSlider->setObjectName(QStringLiteral("numberSlider"));
    QLineEdit* numberField = numberEdit(QStringLiteral("number"), numberGroup);
    numberGrid->addWidget(numberSlider, 1, 0, 1, 2);
    numberGrid->addWidget(numberField, 1, 2);
    layout_->addWidget(widthGroup);
    layout_->addWidget(numberGroup);

    // The two radios are two views of one value: each reads as chosen when page.mode equals its
    // own mode, and picking it sets that mode.
    controls_.radio(
        fixedWidth, [&page] { return page.mode == AreaMode::FixedWidth; },
        [&page] { page.setMode(AreaMode::FixedWidth); });
    controls_.radio(
        fixedNumber, [&page] { return page.mode == AreaMode::FixedNumber; },
        [&page] { page.setMode(AreaMode::FixedNumber); });
    // The slider works in whole positions and the field in the width itself. Both go through the
    // page, so neither widget needs to know the other or the conversion between them.
    controls_.slider(
        widthSlider, [&page] { return page.widthPosition(); }, [&page](int p) { page.widthReleased(p); });
    controls_.real(
        widthEdit, [&page] { return page.width; }, [&page](float v) { page.setWidth(v); });
    controls_.slider(
        numberSlider, [&page] { return page.numberPosition(); }, [&page](int p) { page.numberReleased(p); });
    // A typed number is bound with numberEntryRange, which is separate from the numberRange the
    // slider was made with; changing one does not change the other.
    controls_.integer(
        numberField, [&page] { return page.number; }, [&page](int v) { page.setNumber(v); },
        AreaPage::numberEntryRange);
    // Slider and field of a group share one test, so they are enabled together. The casts give the
    // list a single element type, which the loop needs because the two pointers differ in type.
    for (QWidget* w : {static_cast<QWidget*>(widthSlider), static_cast<QWidget*>(widthEdit)}) {
        controls_.enable(w, [&page] { return page.widthEnabled(); });
    }
    for (QWidget* w : {static_cast<QWidget*>(numberSlider), static_cast<QWidget*>(numberField)}) {
        controls_.enable(w, [&page] { return page.numberEnabled(); });
    }
}

// Call this last in a page's constructor: it ends the layout with a stretch, and a group added
// afterwards would land below the empty space.
void AreaPageWidget::addPopUp() {
    auto* popUp = new QCheckBox(QStringLiteral("Pop Up"), this);
    popUp->setObjectName(QStringLiteral("popUp"));
    // Capturing this local reference by reference reaches the page it names, so the two functions
    // stay valid after this method has returned.
    AreaPage& page = area_;
    controls_.check(
        popUp, [&page] { return page.popUp; }, [&page](bool on) { page.popUp = on; });
    layout_->addWidget(popUp);
    layout_->addStretch();
}

// The search runs on a worker of its own; the page polls its share done and takes its values on
// the GUI thread. Its messages are kept and shown once it has ended.
struct ForestDetectionPageWidget::Learning {
    // done carries the share from the worker to the page, with 1.0 for the whole search. cancel
    // goes the other way, and finished is the worker's last write.
    std::atomic<double> done{0.0};
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    // These two are plain members without a lock. The worker writes them, and the page reads them
    // after join(), which orders the accesses; reading them while the worker runs would be a data
    // race.
    RecordedMessages messages;
    ForestLearning result;
    std::jthread worker; // last: joined before the rest goes
};

// This raises the flag; the waiting happens when learning_ is destroyed afterwards, because a
// jthread joins in its destructor. The jthread's own stop request would not end the search, as the
// worker's function takes no stop token. The body has to stand below the definition of Learning,
// since deleting through the unique_ptr needs the complete type.
ForestDetectionPageWidget::~ForestDetectionPageWidget() {
    if (learning_) {
        learning_->cancel = true;
    }
}

void ForestDetectionPageWidget::addLearning() {
    auto* box = new QGroupBox(QStringLiteral("Learning"), this);
    auto* grid = new QGridLayout(box);
    learnButton_ = new QPushButton(QStringLiteral("Learn from this tile's vegetation"), box);
    learnButton_->setObjectName(QStringLiteral("learnForest"));
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), box);
    cancelButton_->setObjectName(QStringLiteral("cancelLearning"));
    // Learn and Cancel are enabled in turn: startLearning() swaps them one way and
    // followLearning() swaps them back.
    cancelButton_->setEnabled(false);
    progress_ = new QProgressBar(box);
    progress_->setObjectName(QStringLiteral("learningProgress"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    score_ = new QLabel(box);
    score_->setObjectName(QStringLiteral("learnedScore"));
    grid->addWidget(learnButton_, 0, 0);
    grid->addWidget(cancelButton_, 0, 1);
    grid->addWidget(progress_, 1, 0, 1, 2);
    grid->addWidget(score_, 2, 0, 1, 2);
    layout_->addWidget(box);
    poll_ = new QTimer(this);
    // The timer is set up but not running; it ticks from startLearning() until followLearning()
    // sees the end.
    poll_->setInterval(30);
    connect(poll_, &QTimer::timeout, this, &ForestDetectionPageWidget::followLearning);
    connect(learnButton_, &QPushButton::clicked, this, &ForestDetectionPageWidget::startLearning);
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        if (learning_) {
            // This is a request and does not wait. learning_ stays in place and the buttons keep
            // their state until a later tick finds the worker finished.
            learning_->cancel = true;
        }
    });
}

void ForestDetectionPageWidget::startLearning() {
    // One learning runs at a time. finishEditing() has to succeed before the request is read from
    // the page below, and when it returns false nothing is started.
    if (learning_ || !controls_.finishEditing()) {
        return;
    }
    learning_ = std::make_unique<Learning>();
    // The worker is given the address of this object and not the widget's, so it has no way to
    // touch a widget from its own thread.
    Learning* learning = learning_.get();
    // The examples and the request are fetched here, on the GUI thread, before the worker starts.
    // The bitmap is captured by reference and must stay in place until the worker is joined.
    learning->worker =
        std::jthread([learning, &bitmap = forest_.bitmap(), examples = forest_.learningExamples(),
                      request = forest_.learningRequest()] {
            learning->result =
                learnForestDetection(bitmap, examples, request, learning->messages, [learning](double done) {
                    learning->done = done;
                    // False asks the search to stop. The flag is looked at when the search reports
                    // its share, so a cancel takes effect at the next report and not at once.
                    return !learning->cancel;
                });
            learning->finished = true;
        });
    learnButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    progress_->setValue(0);
    poll_->start();
}

void ForestDetectionPageWidget::followLearning() {
    if (!learning_) {
        return;
    }
    // The worker stores its last share before it says it has finished, so asking first whether it
    // has finished keeps the bar from stopping at a share read just before the end.
    const bool finished = learning_->finished;
    // The share is cut to whole percent, not rounded: 0.999 shows 99, and 100 appears only once
    // the share has reached 1.0.
    progress_->setValue(static_cast<int>(learning_->done * 100.0));
    if (!finished) {
        return;
    }
    poll_->stop();
    // The worker sets finished as its last step, so this wait is short. It has to come before
    // messages and result are read.
    learning_->worker.join();
    // Taking the object out leaves learning_ empty, which is what lets startLearning() accept a
    // new run, while ended keeps the messages and the result alive to the end of this method.
    const std::unique_ptr<Learning> ended = std::move(learning_);
    for (const std::string& error : ended->messages.errors) {
        environment_.messages.showError(error);
    }
    // The page takes the result first; the refresh and the score text below both read from the
    // page and would otherwise show its former state.
    forest_.takeLearning(ended->result);
    refresh();
    score_->setText(QString::fromStdString(forest_.learnedScoreText()));
    learnButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    // A full bar stands for a successful learning; any other outcome, such as a cancelled run,
    // sets it back to 0.
    if (ended->result.outcome != ForestLearning::Outcome::Learned) {
        progress_->setValue(0);
    }
}

// The base has already added the mode, width and number groups when this body runs, so the
// threshold and the learning box come below them and "Pop Up" closes the page.
ForestDetectionPageWidget::ForestDetectionPageWidget(ForestDetectionPage& page,
                                                     const PageEnvironment& environment, QWidget* parent)
    : AreaPageWidget(page, environment, parent), forest_(page) {
    auto* threshold = new QGroupBox(QStringLiteral("Threshold"), this);
    auto* row = new QHBoxLayout(threshold);
    QSlider* slider = makeSlider(ForestDetectionPage::thresholdRange, threshold, true);
    slider->setObjectName(QStringLiteral("thresholdSlider"));
    slider->setMinimumHeight(90);
    QLineEdit* edit = numberEdit(QStringLiteral("threshold"), threshold);
    row->addWidget(slider);
    row->addWidget(edit);
    row->addWidget(helpButton(ForestDetectionPage::thresholdHelp));
    row->addStretch();
    layout_->addWidget(threshold);
    controls_.slider(
        slider, [&page] { return page.thresholdPosition(); }, [&page](int p) { page.thresholdReleased(p); });
    controls_.integer(
        edit, [&page] { return page.thresholdPercent; }, [&page](int v) { page.setThresholdPercent(v); },
        ForestDetectionPage::thresholdEntryRange);
    addLearning();
    addPopUp();
}

AreaFillPageWidget::AreaFillPageWidget(AreaFillPage& page, const PageEnvironment& environment,
                                       QWidget* parent)
    : AreaPageWidget(page, environment, parent) {
    // Each row describes one group through member pointers, so a single loop can bind both values.
    // The name becomes the field's object name and, with "Slider" added, the slider's: "randomPos"
    // and "randomPosSlider".
    const struct {
        const char* group;
        const char* label;
        const char* name;
        float AreaFillPage::*value;
        void (AreaFillPage::*set)(float);
        void (AreaFillPage::*released)(int);
        int (AreaFillPage::*position)() const;
    } rows[] = {
        {"Random Position", "Randlomly move each area (in m)", "randomPos", &AreaFillPage::randomPos,
         &AreaFillPage::setRandomPos, &AreaFillPage::randomPosReleased, &AreaFillPage::randomPosPosition},
        {"Random Size", "Randomly resize area\n (in m)", "randomSize", &AreaFillPage::randomSize,
         &AreaFillPage::setRandomSize, &AreaFillPage::randomSizeReleased, &AreaFillPage::randomSizePosition},
    };
    for (const auto& r : rows) {
        auto* box = new QGroupBox(text(r.group), this);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(text(r.label), box), 0, 0);
        QLineEdit* edit = numberEdit(QString::fromUtf8(r.name), box);
        grid->addWidget(edit, 0, 1);
        QSlider* slider = makeSlider(AreaFillPage::randomRange, box);
        slider->setObjectName(QString::fromUtf8(r.name) + QStringLiteral("Slider"));
        grid->addWidget(slider, 1, 0, 1, 2);
        layout_->addWidget(box);
        // The table is local to the constructor, but the bindings are called after it has
        // returned, so they hold a copy of the row instead of a reference to it.
        const auto item = r;
        controls_.real(
            edit, [&page, item] { return page.*item.value; },
            [&page, item](float v) { (page.*item.set)(v); });
        controls_.slider(
            slider, [&page, item] { return (page.*item.position)(); },
            [&page, item](int p) { (page.*item.released)(p); });
    }
    addPopUp();
}

FineTuningPageWidget::FineTuningPageWidget(FineTuningPage& page, const PageEnvironment& environment,
                                           QWidget* parent)
    : PageWidget(page, environment, parent) {
    auto* layout = new QVBoxLayout(this);
    const char* groups[] = {"Hue", "Saturation", "Brightness"};
    for (int g = 0; g < 3; ++g) {
        auto* box = new QGroupBox(text(groups[g]), this);
        auto* grid = new QGridLayout(box);
        const char* ends[] = {"From:", "To:"};
        for (int end = 0; end < 2; ++end) {
            // The limits lie in pairs, "From" at the even index and "To" at the odd one:
            // Saturation's "To" is 1 * 2 + 1 = 3, and the last, Brightness's "To", is 5. The
            // bindings capture the index by value, because it changes with each pass.
            const int index = g * 2 + end;
            grid->addWidget(new QLabel(text(ends[end]), box), end, 0);
            QSlider* slider = makeSlider(FineTuningPage::limitRange, box);
            slider->setObjectName(QStringLiteral("limitSlider%1").arg(index));
            QLineEdit* edit = numberEdit(QStringLiteral("limit%1").arg(index), box);
            grid->addWidget(slider, end, 1);
            grid->addWidget(edit, end, 2);
            controls_.slider(
                slider, [&page, index] { return page.position(index); },
                [&page, index](int p) { page.limitReleased(index, p); });
            controls_.real(
                edit, [&page, index] { return page.limits.at(static_cast<std::size_t>(index)); },
                [&page, index](float v) { page.setLimit(index, v); });
        }
        layout->addWidget(box);
    }
    layout->addStretch();
}

} // namespace sylva

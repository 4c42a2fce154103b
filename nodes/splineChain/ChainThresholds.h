#pragma once
// The margins the curve-chain node decides by. Several share a value but not a meaning,
// so each is named for the decision it makes and can change alone. All are compared in
// double precision. The envelope's margin is the host's (hostFlag::kEnvelopeThreshold).
namespace splineChain {
namespace threshold {

// Stretch above this places the transforms by their pins as well as by arc length.
constexpr double kPinnedStretch = 0.00001;
// Stretch below this lets the transforms past the end of the path run on as a tail.
constexpr double kFullStretch = 0.99999;
// Reverse below this counts as fully forwards, above kFullyBackwards as fully backwards;
// in between the tail stays where the path put it.
constexpr double kFullyForwards = 0.00001;
constexpr double kFullyBackwards = 0.99999;
// Taken off the last control index so that chain parameter 1 stays inside the last span.
constexpr double kLastSpanBias = 0.00001;

// An auto-tangent weight below this leaves the control's own orientation alone.
constexpr double kAutoTangentWeight = 0.00001;
// A product of two chord lengths at or below this is too short to say how the chain bends.
constexpr double kBendChordProduct = 0.00001;

// Taken off nseg * t so that t = j / nseg ends segment j - 1 instead of starting segment j.
constexpr double kSegmentBias = 0.00001;
// A parameter at or below this measures no length; a length below it is the path's start.
constexpr double kPathStart = 0.00001;
// The parameter step of the difference that gives the path's tangent.
constexpr double kTangentStep = 0.00001;

}  // namespace threshold
}  // namespace splineChain

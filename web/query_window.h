#pragma once

class Game;

// The page's read-only window on the game, for tests and measurements: the runner's queries
// (`screen`, `colour /Ball`, `store R1BestAve`, ...) answered on the page's own game, through
// `sharik.query(text)` in the page (web/query.js). It runs queries only: no command, so
// nothing asked through it changes the game, its store or its frames. The record that `log`,
// `ads`, `messages`, `opened` and `quit` read starts with the first query: a page that nobody
// asks keeps none.
void OpenQueryWindow(Game& game);

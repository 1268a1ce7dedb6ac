// The page's read-only window on the game (web/query_window.cpp): sharik.query("colour /Ball")
// gives the query's lines, ["yellow"]; a malformed query, or one that names nothing, throws.
globalThis.sharik = globalThis.sharik || {};
globalThis.sharik.query = function(text) {
  const answer = ccall('sharik_query', 'string', ['string'], [String(text)]);
  if (answer[0] !== '+') throw new Error('sharik.query("' + text + '"): ' + answer.slice(1));
  return answer.split('\n').slice(1);
};

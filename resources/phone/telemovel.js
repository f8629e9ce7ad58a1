// Every write carries a request id made here: a request sent again after a
// lost answer (a reload that resends the form) carries the same one, and the
// server writes nothing twice. A new tap on the button is a new request.
document.addEventListener('submit', function (event) {
  var form = event.target;
  var question = form.getAttribute('data-pergunta');
  if (question && !window.confirm(question)) {
    event.preventDefault();
    return;
  }
  var id = form.querySelector('input[name="pedido"]');
  if (id) {
    var bytes = new Uint8Array(16);
    window.crypto.getRandomValues(bytes);
    id.value = Array.prototype.map.call(bytes, function (b) { return ('0' + b.toString(16)).slice(-2); }).join('');
  }
  var button = form.querySelector('button');
  if (button) {
    window.setTimeout(function () { button.disabled = true; }, 0);
  }
});
